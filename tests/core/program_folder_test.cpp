#include "core/platform/program_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::TempDir;

// Where the program's own folder is, run as an ordinary user: beside the
// program where the user may write, else the user's own folder, made when
// it is first needed.
struct FolderCase {
    const char* name;
    bool writable;         // whether the user may write beside the program
    const char* dataHome;  // XDG_DATA_HOME relative to the home folder; null: unset
    const char* expected;  // relative to the home folder; null: beside the program
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class ProgramFolders : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolders, AreBesideTheProgramOrTheUsersOwn) {
    const FolderCase& c = GetParam();
    TempDir home;
    TempDir installed;  // stays its creator's: an ordinary user may not write there
    std::filesystem::create_directory(installed.File("bin"));
    std::filesystem::create_directory(home.File("bin"));
    ::chmod(installed.path().c_str(), 0755);
    ::chmod(installed.File("bin").c_str(), 0555);
    const std::string program =
        (c.writable ? home.File("bin") : installed.File("bin")) + "/tarrowby";
    const std::string result = testing::RunUnprivileged(home.path(), [&]() -> std::string {
        ::setenv("HOME", home.path().c_str(), 1);
        if (c.dataHome) {
            const std::string data = c.dataHome[0] == '/' ? home.path() + c.dataHome : c.dataHome;
            ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        const std::string path = ExecutableFolder(program).Path();
        const std::string expected = c.expected
                                         ? home.path() + c.expected
                                         : std::filesystem::path(program).parent_path().string();
        if (path != expected) {
            return "the folder is " + path + ", not " + expected;
        }
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            return "the folder " + path + " was not made";
        }
        if (c.expected && (st.st_mode & 0777) != 0700) {
            return "the folder " + path + " is open to others";
        }
        return {};
    });
    ::chmod(installed.File("bin").c_str(), 0755);
    EXPECT_EQ(result, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFolders,
    ::testing::Values(
        FolderCase{"BesideAProgramTheUserMayWrite", true, nullptr, nullptr},
        FolderCase{"InstalledUsesTheUsersDataFolder", false, nullptr, "/.local/share/tarrowby"},
        FolderCase{"InstalledFollowsXdgDataHome", false, "/data", "/data/tarrowby"},
        FolderCase{"ARelativeXdgDataHomeIsIgnored", false, "relative", "/.local/share/tarrowby"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
