#include "core/platform/program_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::TempDir;
using ::tarrowby::testing::WriteFile;

// Where the program's own folder is: beside a copy run where it was built or
// unpacked when its user may write there; for an installed copy (whoever
// runs it) or an unwritable folder, the user's own folder, made when it is
// first needed.
enum class Where { Beside, InHome, InPasswdHome };

struct FolderCase {
    const char* name;
    bool inHome;           // the program lies in the home folder, else in a system tree
    const char* program;   // the program's path in that folder
    bool installed;        // its desktop entry lies in ../share/applications
    bool asRoot;           // run as the user running the tests (root in CI), else as nobody
    bool hasHome;          // whether HOME is set
    const char* dataHome;  // XDG_DATA_HOME: "/..." relative to the home folder; null: unset
    Where where;
    const char* expected;  // with InHome: relative to the home folder
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class ProgramFolders : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolders, AreBesideACopyRunWhereItWasBuiltElseTheUsersOwn) {
    const FolderCase& c = GetParam();
    TempDir home;
    TempDir system;  // stays its creator's: nobody may not write there
    ::chmod(system.path().c_str(), 0755);
    const std::string program = (c.inHome ? home.path() : system.path()) + c.program;
    const std::filesystem::path bin = std::filesystem::path(program).parent_path();
    std::filesystem::create_directories(bin);
    WriteFile(program, "");
    for (auto folder = bin; folder != system.path() && folder != home.path();
         folder = folder.parent_path()) {
        ::chmod(folder.c_str(), 0755);
    }
    if (c.installed) {
        const auto applications = bin.parent_path() / "share/applications";
        std::filesystem::create_directories(applications);
        WriteFile(applications / "example.tarrowby.Tarrowby.desktop", "[Desktop Entry]\n");
    }
    const auto check = [&]() -> std::string {
        if (c.hasHome) {
            ::setenv("HOME", home.path().c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
        if (c.dataHome) {
            const std::string data = c.dataHome[0] == '/' ? home.path() + c.dataHome : c.dataHome;
            ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        const std::string path = ExecutableFolder(program).Path();
        std::string expected = bin.string();
        if (c.where == Where::InHome) {
            expected = home.path() + c.expected;
        } else if (c.where == Where::InPasswdHome) {
            const struct passwd* user = ::getpwuid(::geteuid());
            expected = std::string(user ? user->pw_dir : "?") + c.expected;
        }
        if (path != expected) {
            return "the folder is " + path + ", not " + expected;
        }
        if (c.where == Where::InPasswdHome) {
            return {};  // nobody's home, which is not there to make folders in
        }
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            return "the folder " + path + " was not made";
        }
        if (c.where != Where::Beside && (st.st_mode & 0777) != 0700) {
            return "the folder " + path + " is open to others";
        }
        return {};
    };
    const std::string result =
        c.asRoot ? testing::RunInChild(check) : testing::RunUnprivileged(home.path(), check);
    EXPECT_EQ(result, "");
    EXPECT_FALSE(std::filesystem::exists(bin / "match.html"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFolders,
    ::testing::Values(FolderCase{"TheBuildFolder", true, "/build/src/tarrowby", false, false, true,
                                 nullptr, Where::Beside, nullptr},
                      FolderCase{"TheBuildFolderAsRoot", true, "/build/src/tarrowby", false, true,
                                 true, nullptr, Where::Beside, nullptr},
                      FolderCase{"AnUnpackedCopyInABinFolder", true, "/tarrowby-0.1/bin/tarrowby",
                                 false, false, true, nullptr, Where::Beside, nullptr},
                      FolderCase{"AnUnwritableFolder", false, "/opt/tarrowby/tarrowby", false,
                                 false, true, nullptr, Where::InHome, "/.local/share/tarrowby"},
                      FolderCase{"InstalledInUsrBin", false, "/usr/bin/tarrowby", true, false, true,
                                 nullptr, Where::InHome, "/.local/share/tarrowby"},
                      FolderCase{"InstalledInUsrBinRunAsRoot", false, "/usr/bin/tarrowby", true,
                                 true, true, nullptr, Where::InHome, "/.local/share/tarrowby"},
                      FolderCase{"InstalledInUsrLocalBinRunAsRoot", false,
                                 "/usr/local/bin/tarrowby", true, true, true, nullptr,
                                 Where::InHome, "/.local/share/tarrowby"},
                      FolderCase{"InstalledInTheUsersLocalBin", true, "/.local/bin/tarrowby", true,
                                 false, true, nullptr, Where::InHome, "/.local/share/tarrowby"},
                      FolderCase{"InstalledFollowsXdgDataHome", false, "/usr/bin/tarrowby", true,
                                 false, true, "/data", Where::InHome, "/data/tarrowby"},
                      FolderCase{"ARelativeXdgDataHomeIsIgnored", false, "/usr/bin/tarrowby", true,
                                 false, true, "relative", Where::InHome, "/.local/share/tarrowby"},
                      FolderCase{"WithoutHomeXdgDataHomeServes", false, "/usr/bin/tarrowby", true,
                                 false, false, "/data", Where::InHome, "/data/tarrowby"},
                      FolderCase{"WithoutHomeThePasswordDatabaseServes", false, "/usr/bin/tarrowby",
                                 true, false, false, nullptr, Where::InPasswdHome,
                                 "/.local/share/tarrowby"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
