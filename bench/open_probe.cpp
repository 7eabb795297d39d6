// A program of its own, started afresh for every measurement, so what it
// times runs on memory never touched before, as a user's File > Open does:
//
//   open_probe read FILE       reads the file's bytes into new memory with
//                              plain system calls (the floor of an Open)
//   open_probe open FILE [N]   shows the main window, then opens the file
//                              N times in a row (1 by default) as File > Open
//                              does once its dialog has given the name
//
// It prints "ms <time of the first read or Open>", then for `open`
// "rss_first <kB>" and "rss_last <kB>": the resident memory after the first
// Open and after the last.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "gui/main_window/program.h"
#include "quiet_services.h"

namespace tarrowby {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

int Read(const char* path) {
    const auto start = Clock::now();
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        return 1;
    }
    const auto size = static_cast<size_t>(st.st_size);
    std::unique_ptr<char[]> bytes(new char[size]);
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes.get() + done, size - done);
        if (got <= 0) {
            return 1;
        }
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    const double ms = MillisecondsSince(start);
    std::printf("ms %.3f\n", ms);
    return bytes[size / 2] == 1 ? 0 : 0;  // the bytes are used
}

int Open(int argc, char* argv[], const std::string& path, int times) {
    QApplication app(argc, argv);
    bench::NoMessages messages;
    bench::NoDialogs dialogs;
    FixedFolder folder("/nonexistent");
    SystemRandomSource random;
    Cp1252Codec codec;
    Program program({messages, dialogs, folder, random, codec});
    frmMain& window = program.MainWindow();
    window.show();
    QApplication::processEvents();

    double first = 0;
    long rssFirst = 0;
    for (int i = 0; i < times; ++i) {
        const auto start = Clock::now();
        if (!window.OpenFile(path)) {
            return 1;
        }
        // The window shows what was opened.
        QApplication::processEvents();
        if (i == 0) {
            first = MillisecondsSince(start);
            rssFirst = ResidentKilobytes();
        }
    }
    std::printf("ms %.3f\nrss_first %ld\nrss_last %ld\n", first, rssFirst, ResidentKilobytes());
    return 0;
}

}  // namespace
}  // namespace tarrowby

int main(int argc, char* argv[]) {
    if (argc >= 3 && std::strcmp(argv[1], "read") == 0) {
        return tarrowby::Read(argv[2]);
    }
    if (argc >= 3 && std::strcmp(argv[1], "open") == 0) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        const int times = argc >= 4 ? std::atoi(argv[3]) : 1;
        return tarrowby::Open(argc, argv, argv[2], times < 1 ? 1 : times);
    }
    std::fprintf(stderr, "usage: open_probe read FILE | open FILE [TIMES]\n");
    return 2;
}
