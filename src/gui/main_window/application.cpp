#include "gui/main_window/application.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/main_window/command_line.h"
#include "gui/main_window/logo.h"
#include "gui/main_window/program.h"
#include "gui/widgets/accessibility.h"

namespace tarrowby {
namespace {

[[noreturn]] void NoWindow(const std::string& reason) {
    std::fprintf(stderr, "tarrowby: cannot open a window: %s\n", reason.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// Whether the program may look for a display at all: Qt, given none,
// would end in an abort (and a core dump) rather than a word.
std::optional<std::string> WhyNoDisplay() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    }
    return std::nullopt;
}

// Qt's messages while it connects to the display. A display it cannot use
// is a fatal message to Qt, which then aborts: the program ends instead,
// with one line saying why (the platform's own warning, "could not connect
// to display :9", when it gave one). The platform's warnings wait until Qt
// has connected, and then go on as ever; its other messages go on at once.
// The handler is a C callback, so what it keeps is in a static, for the
// start-up only.
struct Connecting {
    struct Held {
        QtMsgType type;
        std::string category;
        QString message;
    };
    QtMessageHandler qts = nullptr;
    std::vector<Held> held;

    static Connecting& Now() {
        static Connecting connecting;
        return connecting;
    }

    // What says best why no window can open: the platform's last warning
    // about the display, else its first warning, else Qt's own message.
    std::string Why(const QString& fatal) const {
        QString why;
        for (const Held& h : held) {
            if (h.type == QtWarningMsg &&
                (why.isEmpty() || h.message.contains(QStringLiteral("display")))) {
                why = h.message;
            }
        }
        if (why.isEmpty()) {
            why = fatal.section(QLatin1Char('\n'), 0, 0);
        }
        return why.trimmed().toStdString();
    }

    // Once connected: the warnings held, to Qt's own handler.
    void Connected() {
        qInstallMessageHandler(qts);
        for (const Held& h : held) {
            const QMessageLogContext context(nullptr, 0, nullptr, h.category.c_str());
            qts(h.type, context, h.message);
        }
        held.clear();
    }
};

void WhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Connecting& connecting = Connecting::Now();
    if (type == QtFatalMsg) {
        NoWindow(connecting.Why(message));
    }
    if (context.category && std::string_view(context.category).substr(0, 6) == "qt.qpa") {
        connecting.held.push_back({type, context.category, message});
    } else {
        connecting.qts(type, context, message);
    }
}

}  // namespace

int RunProgram(int argc, char* argv[]) {
    // A write past the file size limit (ulimit -f) then fails as a full
    // disk does, and the save says so, instead of the signal ending the
    // program with the user's work.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("Tarrowby"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARROWBY_VERSION));
    const CommandLine line = ReadCommandLine(argc, argv);
    std::fputs(line.out.c_str(), stdout);
    std::fputs(line.err.c_str(), stderr);
    if (line.exitCode) {
        return *line.exitCode;
    }
    if (std::optional<std::string> why = WhyNoDisplay()) {
        NoWindow(*why);
    }
    // Qt sees the program's name only: the arguments were ours, and a file
    // named like one of Qt's own options stays a file.
    int qtArgc = 1;
    char name[] = "tarrowby";
    char* qtArgv[] = {argc > 0 ? argv[0] : name, nullptr};
    Connecting::Now().qts = qInstallMessageHandler(WhileConnecting);
    QApplication app(qtArgc, qtArgv);
    Connecting::Now().Connected();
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
