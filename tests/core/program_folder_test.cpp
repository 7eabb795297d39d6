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
// runs it) or an unwritable folder, "Tarrowby" in the user's documents
// folder, made when it is first needed.
enum class Where { Beside, InHome, InPasswdHome };

struct FolderCase {
    const char* name;
    bool inHome;             // the program lies in the home folder, else in a system tree
    const char* program;     // the program's path in that folder
    bool installed;          // its desktop entry lies in ../share/applications
    bool asRoot;             // run as the user running the tests (root in CI), else as nobody
    bool hasHome;            // whether HOME is set
    bool documents;          // whether ~/Documents exists
    const char* userDirs;    // ~/.config/user-dirs.dirs, "@" for the home folder; null: none
    const char* configHome;  // XDG_CONFIG_HOME relative to the home folder, where userDirs goes
    Where where;
    const char* expected;  // with InHome: relative to the home folder
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

// The desktop's file as xdg-user-dirs-update writes it.
constexpr const char* kUserDirs =
    "# This file is written by xdg-user-dirs-update\n"
    "# If you want to change or add directories, just edit the line you're\n"
    "# interested in.\n"
    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
    "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
    "XDG_MUSIC_DIR=\"$HOME/Musik\"\n";

class ProgramFolders : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolders, AreBesideACopyRunWhereItWasBuiltElseInTheUsersDocuments) {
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
    if (c.documents) {
        std::filesystem::create_directories(home.File("Documents"));
    }
    const std::string config = home.path() + (c.configHome ? c.configHome : "/.config");
    if (c.userDirs) {
        std::string dirs = c.userDirs;
        for (size_t at; (at = dirs.find('@')) != std::string::npos;) {
            dirs.replace(at, 1, home.path());
        }
        std::filesystem::create_directories(config);
        WriteFile(config + "/user-dirs.dirs", dirs);
    }
    const auto check = [&]() -> std::string {
        ::umask(022);
        if (c.hasHome) {
            ::setenv("HOME", home.path().c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
        if (c.configHome) {
            ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        ::unsetenv("XDG_DOCUMENTS_DIR");
        // Where older versions kept the files: no longer used.
        ::setenv("XDG_DATA_HOME", home.File("data").c_str(), 1);
        const std::string path = ExecutableFolder(program).Path();
        if (c.where == Where::InPasswdHome) {
            // nobody's home, or the user's own, neither of them the test's
            const struct passwd* user = ::getpwuid(::geteuid());
            const std::string passwdHome = user ? user->pw_dir : "?";
            const std::string tail = "/Tarrowby";
            if (path.compare(0, passwdHome.size() + 1, passwdHome + "/") != 0 ||
                path.size() < tail.size() ||
                path.compare(path.size() - tail.size(), tail.size(), tail) != 0) {
                return "the folder is " + path + ", not a Tarrowby folder in " + passwdHome;
            }
            return {};
        }
        const std::string expected =
            c.where == Where::InHome ? home.path() + c.expected : bin.string();
        if (path != expected) {
            return "the folder is " + path + ", not " + expected;
        }
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            return "the folder " + path + " was not made";
        }
        if (c.where != Where::Beside && (st.st_mode & 0777) != 0755) {
            return "the folder " + path + " is not made as the umask asks";
        }
        return {};
    };
    const std::string result =
        c.asRoot ? testing::RunInChild(check) : testing::RunUnprivileged(home.path(), check);
    EXPECT_EQ(result, "");
    EXPECT_FALSE(std::filesystem::exists(bin / "match.html"));
    EXPECT_FALSE(std::filesystem::exists(home.File("data/tarrowby")));
    EXPECT_FALSE(std::filesystem::exists(home.File(".local/share/tarrowby")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFolders,
    ::testing::Values(
        FolderCase{"TheBuildFolder", true, "/build/src/tarrowby", false, false, true, true, nullptr,
                   nullptr, Where::Beside, nullptr},
        FolderCase{"TheBuildFolderAsRoot", true, "/build/src/tarrowby", false, true, true, true,
                   nullptr, nullptr, Where::Beside, nullptr},
        FolderCase{"AnUnpackedCopyInABinFolder", true, "/tarrowby-0.1/bin/tarrowby", false, false,
                   true, true, nullptr, nullptr, Where::Beside, nullptr},
        FolderCase{"AnUnwritableFolder", false, "/opt/tarrowby/tarrowby", false, false, true, true,
                   nullptr, nullptr, Where::InHome, "/Documents/Tarrowby"},
        FolderCase{"InstalledInUsrBin", false, "/usr/bin/tarrowby", true, false, true, true,
                   nullptr, nullptr, Where::InHome, "/Documents/Tarrowby"},
        FolderCase{"InstalledInUsrBinRunAsRoot", false, "/usr/bin/tarrowby", true, true, true, true,
                   nullptr, nullptr, Where::InHome, "/Documents/Tarrowby"},
        FolderCase{"InstalledInUsrLocalBinRunAsRoot", false, "/usr/local/bin/tarrowby", true, true,
                   true, true, nullptr, nullptr, Where::InHome, "/Documents/Tarrowby"},
        FolderCase{"InstalledInTheUsersLocalBin", true, "/.local/bin/tarrowby", true, false, true,
                   true, nullptr, nullptr, Where::InHome, "/Documents/Tarrowby"},
        FolderCase{"WithoutADocumentsFolderTheHome", false, "/usr/bin/tarrowby", true, false, true,
                   false, nullptr, nullptr, Where::InHome, "/Tarrowby"},
        FolderCase{"TheDocumentsFolderTheDesktopNames", false, "/usr/bin/tarrowby", true, false,
                   true, true, kUserDirs, nullptr, Where::InHome, "/Dokumente/Tarrowby"},
        FolderCase{"AnAbsoluteDocumentsFolder", false, "/usr/bin/tarrowby", true, false, true,
                   false, "XDG_DOCUMENTS_DIR=\"@/Mes \\\"papiers\\\"/\"\n", nullptr, Where::InHome,
                   "/Mes \"papiers\"/Tarrowby"},
        FolderCase{"TheLastLineNamingItCounts", false, "/usr/bin/tarrowby", true, false, true,
                   false,
                   "XDG_DOCUMENTS_DIR=\"$HOME/Old\"\n  XDG_DOCUMENTS_DIR=\"$HOME/New\"\n"
                   "XDG_DOCUMENTS_DIR=relative\nXDG_DOCUMENTS_DIRS=\"$HOME/Not\"",
                   nullptr, Where::InHome, "/New/Tarrowby"},
        FolderCase{"DocumentsSetToTheHomeMeansNone", false, "/usr/bin/tarrowby", true, false, true,
                   true, "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", nullptr, Where::InHome,
                   "/Documents/Tarrowby"},
        FolderCase{"UserDirsUnderXdgConfigHome", false, "/usr/bin/tarrowby", true, false, true,
                   true, kUserDirs, "/cfg", Where::InHome, "/Dokumente/Tarrowby"},
        FolderCase{"WithoutHomeThePasswordDatabaseServes", false, "/usr/bin/tarrowby", true, false,
                   false, true, nullptr, nullptr, Where::InPasswdHome, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
