// The built program's command line, run with no display at all (no
// DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM): every option is
// answered, and every mistake refused, without a window; a file to open is
// met with one line saying no window can open, and exit status 1, never
// Qt's abort.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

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

}  // namespace
}  // namespace tarrowby
