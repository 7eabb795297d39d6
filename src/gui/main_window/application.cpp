#include "gui/main_window/application.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "gui/main_window/logo.h"
#include "gui/main_window/program.h"
#include "gui/widgets/accessibility.h"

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
    "\n"
    "Arguments:\n"
    "  file           A federation file (.tbf) to open.\n";

// What the command line asks for: to end at once with an exit code, or to
// show the main window with a file, if one was named, opened.
struct CommandLine {
    std::optional<int> exitCode;
    std::optional<std::string> file;
};

CommandLine Refuse(const std::string& reason) {
    std::fprintf(stderr, "tarrowby: %s\n%s", reason.c_str(), kUsage);
    return {2, std::nullopt};
}

// Reads the whole command line before anything needs a display, so help,
// version and mistakes are answered on any terminal. Only our own options
// are known: the file's path is taken as the system's bytes, whatever they
// are, and after "--" even a name that starts with '-' is a file.
CommandLine Read(int argc, char* argv[]) {
    std::optional<std::string> file;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "-h" || argument == "--help")) {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return {0, std::nullopt};
        } else if (options && (argument == "-v" || argument == "--version")) {
            std::printf("Tarrowby %s\n", TARROWBY_VERSION);
            return {0, std::nullopt};
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            return Refuse("unknown option '" + argument + "'");
        } else if (file) {
            return Refuse("one federation file at a time, and '" + argument + "' is a second");
        } else {
            file = argument;
        }
    }
    return {std::nullopt, file};
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    // A write past the file size limit (ulimit -f) then fails as a full
    // disk does, and the save says so, instead of the signal ending the
    // program with the user's work.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("Tarrowby"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARROWBY_VERSION));
    const CommandLine line = Read(argc, argv);
    if (line.exitCode) {
        return *line.exitCode;
    }
    // Qt sees the program's name only: the arguments were ours, and a file
    // named like one of Qt's own options stays a file.
    int qtArgc = 1;
    char name[] = "tarrowby";
    char* qtArgv[] = {argc > 0 ? argv[0] : name, nullptr};
    QApplication app(qtArgc, qtArgv);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tarrowby.Tarrowby"));
    QApplication::setWindowIcon(WindowIcon());
    InstallAccessibility();

    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    ExecutableFolder folder;
    SystemRandomSource random;
    Cp1252Codec codec;
    Program program({messages, dialogs, folder, random, codec});

    program.Start(line.file);
    return app.exec();
}

}  // namespace tarrowby
