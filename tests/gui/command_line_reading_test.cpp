// What the program makes of its command line, and what it opens: a move
// list in the move list editor, any other file as a federation.
#include "gui/main_window/command_line.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <vector>

#include "gui/movelists/frm_moves.h"
#include "window_test.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::World;
using ::tarrowby::testing::WriteFile;

CommandLine Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tarrowby");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

struct FileCase {
    const char* name;
    std::vector<const char*> arguments;
    std::optional<std::string> file;
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class NamedFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(NamedFiles, AreTheFilesToOpen) {
    const CommandLine line = Read(GetParam().arguments);
    EXPECT_EQ(line.exitCode, std::nullopt) << line.err;
    EXPECT_EQ(line.file, GetParam().file);
    EXPECT_EQ(line.out, "");
    EXPECT_EQ(line.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedFiles,
    ::testing::Values(
        FileCase{"None", {}, std::nullopt}, FileCase{"APath", {"league.tbf"}, "league.tbf"},
        FileCase{"AfterTwoDashes", {"--", "-x.tbf"}, "-x.tbf"},
        FileCase{"AsAPath", {"./-x.tbf"}, "./-x.tbf"},
        FileCase{"AUrl", {"file:///home/al/My%20League.tbf"}, "/home/al/My League.tbf"},
        FileCase{
            "AUrlOnLocalhost", {"file://localhost/home/al/x%C3%A9.tbm"}, "/home/al/x\xC3\xA9.tbm"},
        FileCase{"AUrlAfterTwoDashes", {"--", "file:///x.tbf"}, "/x.tbf"},
        FileCase{"ANameNotUtf8", {"bad\xFF.tbf"}, "bad\xFF.tbf"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineReading, RefusesAUrlOfAnotherMachine) {
    for (const char* url : {"file://server/x.tbf", "file:///x%00.tbf", "file://x.tbf"}) {
        const CommandLine line = Read({url});
        EXPECT_EQ(line.exitCode, 2) << url;
        EXPECT_EQ(line.err.substr(0, line.err.find('\n')),
                  "tarrowby: '" + std::string(url) +
                      "' names no file on this machine (a file:// URL names one as file:///path "
                      "or file://localhost/path)");
        EXPECT_EQ(line.file, std::nullopt);
    }
}

TEST(CommandLineReading, TellsAMoveListByItsEnding) {
    EXPECT_TRUE(IsMoveListName("power.tbm"));
    EXPECT_TRUE(IsMoveListName("/lists/POWER.TBM"));
    EXPECT_TRUE(IsMoveListName(".tbm"));
    EXPECT_FALSE(IsMoveListName("league.tbf"));
    EXPECT_FALSE(IsMoveListName("power.tbm.bak"));
    EXPECT_FALSE(IsMoveListName("tbm"));
    EXPECT_FALSE(IsMoveListName(""));
}

// A move list named on the command line opens in the move list editor on
// that file, over the main window, with no dialog; a federation opens as
// File > Open opens it.
TEST(OpeningNamedFiles, AMoveListOpensInTheEditorAndAFederationInTheMainWindow) {
    World world;
    frmMain& main = world.program.MainWindow();
    main.show();
    WriteFile(world.dir.File("Power.TBM"), "B\xC3\xB6m Style\r\n#A h\xC3\xA4mmers #R\r\n");
    main.OpenNamed(world.dir.File("Power.TBM"));
    auto* editor = main.findChild<frmMoves*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(editor->MovePath(), world.dir.File("Power.TBM"));
    EXPECT_EQ(testing::Child<QLineEdit>(editor, "Text1")->text(), QStringLiteral("B\u00F6m Style"));
    auto* moves = testing::Child<QListWidget>(editor, "List1");
    ASSERT_EQ(moves->count(), 1);
    EXPECT_EQ(moves->item(0)->text(), QStringLiteral("#A h\u00E4mmers #R"));
    EXPECT_TRUE(world.dialogs.calls.empty());
    EXPECT_EQ(world.model.Path(), "");  // the federation is as it was

    WriteFile(world.dir.File("league.tbf"), testing::Fixture("example.tbf"));
    main.OpenNamed(world.dir.File("league.tbf"));
    EXPECT_EQ(world.model.Path(), world.dir.File("league.tbf"));
    EXPECT_EQ(main.findChildren<frmMoves*>().size(), 1);
    world.ExpectAllAnswered();
}

}  // namespace
}  // namespace tarrowby
