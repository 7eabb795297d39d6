#include "gui/main_window/command_line.h"

#include <algorithm>
#include <cctype>

#include "core/platform/file_url.h"

namespace tarrowby {
namespace {

constexpr const char* kUsage =
    "Usage: tarrowby [file]\n"
    "       tarrowby --help | --version\n";

constexpr const char* kHelp =
    "\n"
    "Runs a fictional professional-wrestling federation: its settings, roster\n"
    "and titles in a federation file (.tbf), move lists (.tbm), and one-on-one\n"
    "matches written to match.html.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Print this help and exit.\n"
    "  -v, --version  Print the version and exit.\n"
    "  --             Take what follows as the file, even if it starts with '-'.\n"
    "\n"
    "Arguments:\n"
    "  file           A federation file (.tbf) to open, or a move list (.tbm)\n"
    "                 to open in the move list editor; a path or a file:// URL.\n"
    "\n"
    "A file whose name starts with '-' is named after '--', or as a path:\n"
    "  tarrowby -- -x.tbf\n"
    "  tarrowby ./-x.tbf\n";

CommandLine Refuse(const std::string& reason) {
    return {2, {}, "tarrowby: " + reason + "\n" + kUsage, std::nullopt};
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const argv[]) {
    std::optional<std::string> file;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "-h" || argument == "--help")) {
            return {0, std::string(kUsage) + kHelp, {}, std::nullopt};
        } else if (options && (argument == "-v" || argument == "--version")) {
            return {0, std::string("Tarrowby ") + TARROWBY_VERSION + "\n", {}, std::nullopt};
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            return Refuse("unknown option '" + argument + "'");
        } else if (file) {
            return Refuse("one file at a time, and '" + argument + "' is a second");
        } else if (IsFileUrl(argument)) {
            file = FileUrlPath(argument, true);
            if (!file) {
                return Refuse("'" + argument +
                              "' names no file on this machine (a file:// URL names one as "
                              "file:///path or file://localhost/path)");
            }
        } else {
            file = argument;
        }
    }
    return {std::nullopt, {}, {}, file};
}

bool IsMoveListName(const std::string& path) {
    constexpr std::string_view kEnding = ".tbm";
    return path.size() >= kEnding.size() &&
           std::equal(
               kEnding.begin(), kEnding.end(), path.end() - kEnding.size(),
               [](char e, char c) { return std::tolower(static_cast<unsigned char>(c)) == e; });
}

}  // namespace tarrowby
