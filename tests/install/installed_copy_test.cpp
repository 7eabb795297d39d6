// Tarrowby installed as a packager installs it (into a folder an ordinary
// user cannot write, as /usr/bin is), run as an ordinary user and as root:
// it prints its help and version without a display, starts the file
// dialogs of a never-saved federation in a Tarrowby folder of the user's
// documents, and plays a match, writing the report there and nothing
// beside the program.
//
// No QApplication is made before a test asks for one: the match runs in a
// child process that has become an ordinary user first.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/document/federation_file.h"
#include "core/platform/program_folder.h"
#include "gui/main_window/program.h"
#include "gui/match/frm_one_on_one.h"
#include "test_support.h"

namespace tarrowby {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The program installed under a prefix in a temporary folder, once for all
// the tests: its folders are the installing user's, and nobody else may
// write there.
class Installed {
  public:
    Installed() {
        ::chmod(root_.path().c_str(), 0755);
        const std::string command = std::string("'") + TARROWBY_CMAKE + "' --install '" +
                                    TARROWBY_BUILD_DIR + "' --prefix '" + Prefix() +
                                    "' > /dev/null";
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("cannot install into " + Prefix());
        }
        // Not even its owner writes there, as an ordinary user cannot in
        // /usr/bin; for root, who may, the match runs as another user.
        ::chmod((Prefix() + "/bin").c_str(), 0555);
    }
    ~Installed() { ::chmod((Prefix() + "/bin").c_str(), 0755); }

    std::string Prefix() const { return root_.path() + "/usr"; }
    std::string Program() const { return Prefix() + "/bin/tarrowby"; }

  private:
    TempDir root_;
};

const Installed& TheInstalled() {
    static const Installed installed;
    return installed;
}

struct Ran {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the installed program with only the environment given: no display,
// no Qt platform, unless `environment` names one.
Ran RunInstalled(const std::string& arguments, const std::string& environment = "") {
    TempDir dir;
    const std::string command = "env -i PATH=/usr/bin:/bin HOME='" + dir.path() + "' " +
                                environment + " '" + TheInstalled().Program() + "' " + arguments +
                                " > '" + dir.File("out") + "' 2> '" + dir.File("err") + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir.File("out")),
            ReadFile(dir.File("err"))};
}

TEST(InstalledCopy, PrintsItsVersionAndHelpWithoutADisplay) {
    const Ran version = RunInstalled("--version");
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "Tarrowby " TARROWBY_VERSION "\n");
    const Ran help = RunInstalled("--help");
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_NE(help.out.find("Usage: "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("A federation file (.tbf) to open"), std::string::npos);
}

TEST(InstalledCopy, RefusesWhatItCannotUseOnItsCommandLine) {
    for (const char* arguments : {"--bogus", "a.tbf b.tbf"}) {
        const Ran run = RunInstalled(arguments, "QT_QPA_PLATFORM=offscreen");
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.err.find("tarrowby: "), std::string::npos) << run.err;
    }
}

// Messages answered Ok, as a user would answer "Match Complete!!!".
class OkToAll : public MessageBoxes {
  public:
    MessageAnswer Show(QWidget*, const QString& text, const QString&, MessageButtons, MessageIcon,
                       std::optional<MessageAnswer>) override {
        shown += text.toStdString() + "\n";
        return MessageAnswer::Ok;
    }
    std::string shown;
};

// Every dialog cancelled, noting the folder it would have started in.
class NoDialogs : public FileDialogs {
  public:
    std::optional<std::string> Open(QWidget*, const FileDialogRequest& request) override {
        startedIn += "open " + request.initialFolder + "\n";
        return {};
    }
    std::optional<std::string> Save(QWidget*, const FileDialogRequest& request) override {
        startedIn += "save " + request.initialFolder + "\n";
        return {};
    }
    std::string startedIn;
};

// As a new user with a home folder of its own and a documents folder in it:
// saves the new federation and makes a move list, cancelling both dialogs;
// then opens a federation as the command line does, books a match with the
// keys, saves. Gives what went wrong, or nothing.
std::string PlayAMatch(const std::string& home, const std::string& program) {
    ::umask(022);
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string league = home + "/league.tbf";
    WriteFile(home + "/power.tbm", "Power\r\n#A slams #R!\r\n");
    FederationDocument doc;
    for (const char* name : {"Al", "Bo"}) {
        WrestlerRecord w;
        w.Name = name;
        w.MoveListPath = home + "/power.tbm";
        (void)doc.Add<WrestlerRecord>(w);
    }
    if (!SaveFederationFile(doc, league).ok()) {
        return "cannot write the league";
    }
    int argc = 1;
    char name[] = "tarrowby";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    OkToAll messages;
    NoDialogs dialogs;
    ExecutableFolder folder(program);  // the installed program's own rule
    SystemRandomSource random;
    Cp1252Codec codec;
    Program parts({messages, dialogs, folder, random, codec});
    const DocumentModel& model = parts.model;
    frmMain& window = parts.MainWindow();
    window.show();
    window.findChild<QAction*>(QStringLiteral("mnuFile_Save"))->trigger();
    window.findChild<QAction*>(QStringLiteral("mnuDatabase_Moves"))->trigger();
    const std::string visible = home + "/Documents/Tarrowby";
    if (dialogs.startedIn != "save " + visible + "\nopen " + visible + "\n") {
        return "the dialogs started in\n" + dialogs.startedIn + "not in " + visible;
    }
    if (!window.OpenFile(league)) {
        return "the league did not open: " + messages.shown;
    }
    window.findChild<QAction*>(QStringLiteral("mnuFed_BookCard"))->trigger();
    auto* card = window.findChild<frmOneOnOne*>();
    if (!card) {
        return "no match card";
    }
    QTest::keyClick(card->findChild<QComboBox*>(QStringLiteral("cmbWres1")), Qt::Key_Return);
    if (messages.shown.find("Match Complete!!!") == std::string::npos) {
        return "the match did not complete: " + messages.shown;
    }
    window.findChild<QAction*>(QStringLiteral("mnuFile_Save"))->trigger();
    return model.Modified() ? "the league was not saved: " + messages.shown : "";
}

// Run by an ordinary user, and by root, who may write in the bin folder
// (`sudo tarrowby`, a common habit): either way the report goes to the
// Tarrowby folder in the user's documents and nothing is written beside the
// program, nor in the hidden folder older versions used.
class InstalledCopyRun : public ::testing::TestWithParam<bool> {};

TEST_P(InstalledCopyRun, StartsItsDialogsAndWritesTheReportInTheUsersDocuments) {
    const bool asRoot = GetParam();
    const Installed& installed = TheInstalled();
    const auto before =
        std::distance(std::filesystem::directory_iterator(installed.Prefix() + "/bin"),
                      std::filesystem::directory_iterator());
    TempDir home;
    std::filesystem::create_directories(home.File("Documents"));
    const auto play = [&] { return PlayAMatch(home.path(), installed.Program()); };
    const std::string failure =
        asRoot ? testing::RunInChild(play) : testing::RunUnprivileged(home.path(), play);
    ASSERT_EQ(failure, "");

    const std::string report = home.File("Documents/Tarrowby/match.html");
    ASSERT_TRUE(std::filesystem::exists(report));
    EXPECT_NE(ReadFile(report).find("slams"), std::string::npos);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(home.File("Documents/Tarrowby")).permissions() & perms::all,
              perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                  perms::others_exec);  // as any folder made under the umask
    EXPECT_FALSE(std::filesystem::exists(home.File(".local/share/tarrowby")));
    FederationDocument saved;
    ASSERT_TRUE(LoadFederationFile(saved, home.File("league.tbf")).ok());
    int wins = 0;
    int losses = 0;
    for (const WrestlerRecord& w : saved.Wrestlers()) {
        wins += std::atoi(w.Wins.c_str());
        losses += std::atoi(w.Losses.c_str());
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(installed.Prefix() + "/bin"),
                            std::filesystem::directory_iterator()),
              before);  // nothing written beside the program
}

INSTANTIATE_TEST_SUITE_P(Users, InstalledCopyRun, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "ByRoot" : "ByAnOrdinaryUser");
                         });

}  // namespace
}  // namespace tarrowby
