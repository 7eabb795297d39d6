#include "gui/main_window/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <optional>
#include <string>

#include "gui/main_window/frm_main.h"
#include "gui/main_window/logo.h"
#include "gui/platform/accessibility.h"

namespace tarrowby {
namespace {

// What the command line asks for.
struct CommandLine {
    std::optional<int> exitCode;  // set when the program ends at once
    std::optional<std::string> file;
};

void DescribeTo(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Runs a fictional professional-wrestling federation: its settings, "
                       "roster and titles in a federation file (.tbf), move lists (.tbm), "
                       "and one-on-one matches written to match.html."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A federation file (.tbf) to open."),
                                 QStringLiteral("[file]"));
}

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Help and version, printed before anything needs a display. Qt's own
// options (-platform and the like) are not known here and pass.
std::optional<int> PrintedOnly(int argc, char* argv[]) {
    QCommandLineParser parser;
    DescribeTo(parser);
    (void)parser.parse(Arguments(argc, argv));
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(),
                    QCoreApplication::applicationVersion().toLocal8Bit().constData());
        return 0;
    }
    return std::nullopt;
}

// The rest, once QApplication has taken Qt's own options out of argv. The
// file's path is taken from argv as the system's bytes, whatever they are.
CommandLine Read(int argc, char* argv[]) {
    QCommandLineParser parser;
    DescribeTo(parser);
    if (!parser.parse(Arguments(argc, argv))) {
        std::fprintf(stderr, "tarrowby: %s\n%s", parser.errorText().toLocal8Bit().constData(),
                     parser.helpText().toLocal8Bit().constData());
        return {2, std::nullopt};
    }
    std::vector<std::string> files;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (options && argument == "--") {
            options = false;
        } else if (!options || argument.empty() || argument[0] != '-') {
            files.push_back(argument);
        }
    }
    if (files.size() > 1) {
        std::fprintf(stderr, "tarrowby: one federation file at a time, please\n");
        return {2, std::nullopt};
    }
    return {std::nullopt, files.empty() ? std::nullopt : std::optional(files[0])};
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Tarrowby"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARROWBY_VERSION));
    if (std::optional<int> printed = PrintedOnly(argc, argv)) {
        return *printed;
    }
    QApplication app(argc, argv);
    const CommandLine line = Read(argc, argv);
    if (line.exitCode) {
        return *line.exitCode;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tarrowby.Tarrowby"));
    QApplication::setWindowIcon(WindowIcon());
    InstallAccessibility();

    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    ExecutableFolder folder;
    SystemRandomSource random;
    Cp1252Codec codec;
    Services services{messages, dialogs, folder, random, codec};

    // The run's one document, owned by its model, and the edit session.
    DocumentModel model(codec);
    EditSession session;

    frmMain window(model, session, services);
    window.show();
    if (line.file) {
        window.OpenFile(*line.file);  // over the shown window, as Open does
    }
    return app.exec();
}

}  // namespace tarrowby
