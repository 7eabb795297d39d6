#pragma once

#include <optional>
#include <string>

namespace tarrowby {

// What the command line asks for: to end at once (help, version, or a
// mistake) with what to print and the exit code, or to show the main
// window with the file it names, if any, opened.
struct CommandLine {
    std::optional<int> exitCode;
    std::string out;  // for standard output
    std::string err;  // for standard error
    std::optional<std::string> file;
};

// Reads the whole command line before anything needs a display, so help,
// version and mistakes are answered on any terminal. Only the program's
// own options are known: after "--" even a name that starts with '-' is a
// file. The file's path is taken as the system's bytes, whatever they are;
// a file:// URL (as some desktops and browsers give) names its file, its
// %-escapes decoded, on this machine only.
CommandLine ReadCommandLine(int argc, const char* const argv[]);

// Whether the file named on the command line is a move list, to open in
// the move list editor: its name ends in ".tbm", in any case. Any other
// file is a federation.
bool IsMoveListName(const std::string& path);

}  // namespace tarrowby
