// The built program's command line, run with no display at all (no
// DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM): every option is
// answered, and every mistake refused, without a window; a file to open is
// met with one line saying no window can open, and exit status 1, never
// Qt's abort.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "scratch_files.h"

namespace tarrowby {
namespace {

using testing::ReadFile;
using testing::TempDir;

struct CommandCase {
    const char* name;
    const char* arguments;
    int exitCode;
    const char* out;       // what standard output starts with
    const char* err;       // what standard error starts with
    const char* outHas;    // also somewhere on standard output; null: nothing more
    const char* env = "";  // the environment, beyond having no display
    // GoogleTest finds this by argument-dependent lookup and shows a failing case by its arguments
    // instead of as raw bytes.
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.arguments; }
};

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

// A display no X server holds.
constexpr const char* kNoServer = "DISPLAY=:4719";

TEST_P(CommandLine, IsAnsweredWithoutADisplay) {
    const CommandCase& c = GetParam();
    TempDir dir;
    struct stat server {};
    if (std::string(c.env) == kNoServer && ::stat("/tmp/.X11-unix/X4719", &server) == 0) {
        GTEST_SKIP() << "an X server holds display :4719";
    }
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                std::string(c.env) + " '" + std::string(TARROWBY_PROGRAM) + "' " +
                                c.arguments + " > '" + dir.File("out") + "' 2> '" +
                                dir.File("err") + "' < /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << ReadFile(dir.File("err"));
    const std::string out = ReadFile(dir.File("out"));
    const std::string err = ReadFile(dir.File("err"));
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << err;
    EXPECT_EQ(out.substr(0, std::string(c.out).size()), c.out) << out;
    EXPECT_EQ(err.substr(0, std::string(c.err).size()), c.err) << err;
    if (c.outHas) {
        EXPECT_NE(out.find(c.outHas), std::string::npos) << out;
    }
    if (c.exitCode == 2) {
        EXPECT_EQ(out, "");
        // One line of reason, then the usage.
        EXPECT_EQ(err.substr(err.find('\n') + 1),
                  "Usage: tarrowby [file]\n       tarrowby --help | --version\n");
    } else if (c.exitCode == 1) {
        // No window can open: that one line, and nothing else.
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, c.err);
    } else {
        EXPECT_EQ(err, "");
    }
    EXPECT_EQ(out.find("<executable_name>"), std::string::npos);
}

constexpr const char* kUsage = "Usage: tarrowby [file]\n";
constexpr const char* kVersion = "Tarrowby " TARROWBY_VERSION "\n";

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    ::testing::Values(
        CommandCase{"Help", "--help", 0, kUsage, "", "A federation file (.tbf) to open"},
        CommandCase{"ShortHelp", "-h", 0, kUsage, "", "-v, --version"},
        CommandCase{"HelpAfterAFile", "league.tbf --help", 0, kUsage, "", nullptr},
        CommandCase{"Version", "--version", 0, kVersion, "", nullptr},
        CommandCase{"ShortVersion", "-v", 0, kVersion, "", nullptr},
        CommandCase{"AnUnknownOption", "--bogus", 2, "", "tarrowby: unknown option '--bogus'\n",
                    nullptr},
        CommandCase{"AnUnknownShortOption", "-x league.tbf", 2, "",
                    "tarrowby: unknown option '-x'\n", nullptr},
        CommandCase{"HelpAllIsNotOffered", "--help-all", 2, "",
                    "tarrowby: unknown option '--help-all'\n", nullptr},
        CommandCase{"QtsOwnOptionsAreNotOffered", "-platform offscreen", 2, "",
                    "tarrowby: unknown option '-platform'\n", nullptr},
        CommandCase{"TwoFiles", "a.tbf b.tbf", 2, "",
                    "tarrowby: one file at a time, and 'b.tbf' is a second\n", nullptr},
        // A name that starts with '-' is a file after "--" or as a path.
        CommandCase{"HelpShowsAFileAfterTwoDashes", "--help", 0, kUsage, "",
                    "\n  tarrowby -- -x.tbf\n"},
        CommandCase{"HelpShowsAFileAsAPath", "--help", 0, kUsage, "", "\n  tarrowby ./-x.tbf\n"},
        CommandCase{"HelpNamesMoveListsAndUrls", "-h", 0, kUsage, "",
                    "or a move list (.tbm)\n                 to open in the move list editor; a "
                    "path or a file:// URL."},
        CommandCase{"AUrlOfAnotherMachine", "file://server/share/league.tbf", 2, "",
                    "tarrowby: 'file://server/share/league.tbf' names no file on this machine (a "
                    "file:// URL names one as file:///path or file://localhost/path)\n",
                    nullptr},
        CommandCase{"AUrlWithAnEscapedNul", "file:///tmp/a%00.tbf", 2, "",
                    "tarrowby: 'file:///tmp/a%00.tbf' names no file on this machine", nullptr},
        // With no display: one line, status 1, whatever the file.
        CommandCase{"AFileWithoutADisplay", "league.tbf", 1, "",
                    "tarrowby: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are "
                    "not set)\n",
                    nullptr},
        CommandCase{"NoFileWithoutADisplay", "", 1, "",
                    "tarrowby: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are "
                    "not set)\n",
                    nullptr},
        CommandCase{"AFileAfterTwoDashesWithoutADisplay", "-- -x.tbf", 1, "",
                    "tarrowby: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are "
                    "not set)\n",
                    nullptr},
        // A display Qt cannot reach: Qt's failure, caught before it aborts.
        CommandCase{"ADisplayNoServerHolds", "league.tbf", 1, "",
                    "tarrowby: cannot open a window: could not connect to display :4719\n", nullptr,
                    kNoServer},
        CommandCase{"APlatformQtLacks", "league.tbm", 1, "",
                    "tarrowby: cannot open a window: Could not find the Qt platform plugin "
                    "\"nowhere\" in \"\"\n",
                    nullptr, "QT_QPA_PLATFORM=nowhere"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string ProcFile(pid_t pid, const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The signals the process ignores, as the system shows them.
unsigned long long IgnoredSignals(pid_t pid) {
    const std::string status = ProcFile(pid, "status");
    const size_t at = status.find("SigIgn:");
    return at == std::string::npos ? 0 : std::stoull(status.substr(at + 7), nullptr, 16);
}

// From its start the program ignores the signal a write past the file size
// limit (ulimit -f) raises, so that such a write fails as a full disk does
// and a save says so instead of the program ending with the user's work.
// The program, started with the signal's default action, prints its
// version into a pipe that is already full and so waits there, well past
// its start, while its signals are looked at.
TEST(Start, IgnoresTheFileSizeLimitsSignal) {
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::fcntl(out[1], F_SETFL, O_NONBLOCK), 0);
    const std::string filler(4096, 'x');
    while (::write(out[1], filler.data(), filler.size()) > 0) {
    }
    for (size_t left = 4096; left > 0;) {  // fill the last of the pipe's room
        const ssize_t n = ::write(out[1], filler.data(), 1);
        left = n > 0 ? left - 1 : 0;
    }
    ASSERT_EQ(::fcntl(out[1], F_SETFL, 0), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        ::dup2(out[1], 1);
        ::execl(TARROWBY_PROGRAM, "tarrowby", "--version", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    const std::string writing = std::to_string(SYS_write) + " 0x1 ";
    bool waiting = false;
    for (int wait = 0; wait < 2000 && !waiting; ++wait) {
        waiting = ProcFile(child, "syscall").rfind(writing, 0) == 0;
        if (!waiting) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    const unsigned long long ignored = IgnoredSignals(child);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(out[0]);
    ASSERT_TRUE(waiting) << "the program never wrote its version";
    EXPECT_TRUE(ignored & (1ull << (SIGXFSZ - 1)));
}

}  // namespace
}  // namespace tarrowby
