// A program of its own, started afresh for every measurement, so what it
// times is what a user waits for in a program just started:
//
//   window_probe start            starts as the program does and shows the
//                                 main window
//   window_probe bare-start       shows a bare main window of the same
//                                 menus and controls (the floor)
//   window_probe save FILE        shows the main window, opens the file as
//                                 File > Open does, then presses Ctrl+S on
//                                 the window three times
//   window_probe bare-save FILE   reads the file's bytes, shows the bare main
//                                 window, then presses Ctrl+S on it three
//                                 times, each a bare write + fsync + rename
//                                 of the bytes and a repaint (the floor)
//
// A start prints "painted_ns": the steady clock (shared by every process of
// the machine) once the window's first paint is done, so the one that
// started the probe counts from before it did; and "main_ns" and "app_ns",
// the clock as main() began and once the QApplication was made, which show
// what the process start and Qt's own start take of it. A save prints "ms1", "ms2"
// and "ms3": each Save from the key until it is done and the window is
// repainted. Nothing asks a question: a probe that would have (a message
// or a file dialog) fails.
#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "bare_main_window.h"
#include "bare_replace.h"
#include "gui/main_window/logo.h"
#include "gui/main_window/program.h"
#include "gui/widgets/accessibility.h"
#include "quiet_services.h"

namespace tarrowby {
namespace {

using Clock = std::chrono::steady_clock;

long long Nanoseconds(Clock::time_point at) {
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count());
}

// Shows the window and waits for its first paint to be done.
void ShowAndPaint(QWidget* window) {
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } paint;
    window->installEventFilter(&paint);
    window->show();
    // The first paint of the window is that of all it holds: once it has
    // come, the event that brought it is done with them too.
    const auto limit = Clock::now() + std::chrono::seconds(10);
    while (!paint.seen && Clock::now() < limit) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    window->removeEventFilter(&paint);
}

// Once the first paint is done: the clock then, as main() began and once
// the QApplication was made.
void PrintPainted(Clock::time_point mainBegan, Clock::time_point appMade) {
    std::printf("painted_ns %lld\nmain_ns %lld\napp_ns %lld\n", Nanoseconds(Clock::now()),
                Nanoseconds(mainBegan), Nanoseconds(appMade));
}

// Presses Ctrl+S on the window three times, each timed until the window is
// repainted after it.
void SaveThreeTimes(QWidget* window) {
    window->activateWindow();
    QApplication::processEvents();
    for (int k = 1; k <= 3; ++k) {
        const auto start = Clock::now();
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        (void)window->grab();  // the paint, as the window benchmarks wait for it
        std::printf("ms%d %.3f\n", k,
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
}

// The program as its start makes it (the application's icon and the
// screen reader's support), with services that never ask.
struct StartedProgram {
    bench::NoMessages messages;
    bench::NoDialogs dialogs;
    FixedFolder folder{"/nonexistent"};
    SystemRandomSource random;
    Cp1252Codec codec;
    Program program{{messages, dialogs, folder, random, codec}};

    bool Asked() const { return messages.asked > 0 || dialogs.asked > 0; }
};

void StartAsTheProgramDoes() {
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tarrowby.Tarrowby"));
    QApplication::setWindowIcon(WindowIcon());
    InstallAccessibility();
}

int Start(int argc, char* argv[], Clock::time_point mainBegan) {
    QCoreApplication::setApplicationName(QStringLiteral("Tarrowby"));
    QApplication app(argc, argv);
    const Clock::time_point appMade = Clock::now();
    StartAsTheProgramDoes();
    StartedProgram started;
    ShowAndPaint(&started.program.MainWindow());
    PrintPainted(mainBegan, appMade);
    return started.Asked() ? 1 : 0;
}

int BareStart(int argc, char* argv[], Clock::time_point mainBegan) {
    QApplication app(argc, argv);
    const Clock::time_point appMade = Clock::now();
    bench::BareMainWindow window;
    ShowAndPaint(&window);
    PrintPainted(mainBegan, appMade);
    return 0;
}

int Save(int argc, char* argv[], const std::string& path) {
    QCoreApplication::setApplicationName(QStringLiteral("Tarrowby"));
    QApplication app(argc, argv);
    StartAsTheProgramDoes();
    StartedProgram started;
    frmMain& window = started.program.MainWindow();
    ShowAndPaint(&window);
    if (!window.OpenFile(path)) {
        return 1;
    }
    QApplication::processEvents();
    SaveThreeTimes(&window);
    return started.Asked() ? 1 : 0;
}

int BareSave(int argc, char* argv[], const std::string& path) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        in.seekg(0, std::ios::end);
        bytes.resize(static_cast<size_t>(in.tellg()));
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::string folder = path.substr(0, path.find_last_of('/'));
    QApplication app(argc, argv);
    bench::BareMainWindow window;
    bool written = true;
    QObject::connect(window.save, &QAction::triggered, &window, [&] {
        written = bench::BareReplace(folder, path, bytes) && written;
        window.update();
    });
    ShowAndPaint(&window);
    SaveThreeTimes(&window);
    return written ? 0 : 1;
}

}  // namespace
}  // namespace tarrowby

int main(int argc, char* argv[]) {
    const tarrowby::Clock::time_point mainBegan = tarrowby::Clock::now();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt sees the probe's name only.
    int qtArgc = 1;
    if (argc == 2 && std::strcmp(argv[1], "start") == 0) {
        return tarrowby::Start(qtArgc, argv, mainBegan);
    }
    if (argc == 2 && std::strcmp(argv[1], "bare-start") == 0) {
        return tarrowby::BareStart(qtArgc, argv, mainBegan);
    }
    if (argc == 3 && std::strcmp(argv[1], "save") == 0) {
        return tarrowby::Save(qtArgc, argv, argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "bare-save") == 0) {
        return tarrowby::BareSave(qtArgc, argv, argv[2]);
    }
    std::fprintf(stderr, "usage: window_probe start | bare-start | save FILE | bare-save FILE\n");
    return 2;
}
