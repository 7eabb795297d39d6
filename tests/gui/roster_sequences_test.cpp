// Sequences of windows that share the one document: none may crash, touch
// another record or silently undo a change.
#include <QApplication>
#include <QMenuBar>

#include "core/document/federation_file.h"
#include "gui/match/frm_one_on_one.h"
#include "gui/movelists/frm_moves.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::Fixture;
using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::Trigger;
using ::tarrowby::testing::WriteFile;

// Al, Bob and Cy, with a move list each, and the editor open on Al, whose
// name the user has typed over with "Robert".
class EditorOpen : public RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        WriteFile(world.dir.File("power.tbm"), Fixture("power.tbm"));
        for (const char* name : {"Al", "Bob", "Cy"}) {
            world.AddWrestler(name, world.dir.File("power.tbm"));
        }
        world.MarkSaved();
        OpenRoster(RecordKind::Wrestler);
        Select(QStringLiteral("Al"));
        Click(Roster(), "cmdEdit");
        editor = WrestlerEditor();
        ASSERT_NE(editor, nullptr);
        TypeInto(editor, "txtName", QStringLiteral("Robert"));
    }

    frmWrestler* editor = nullptr;
};

// While an editor is open, Add, Edit and Remove bring it forward and do
// nothing else.
class ButtonsWhileEditing : public EditorOpen, public ::testing::WithParamInterface<const char*> {};

TEST_P(ButtonsWhileEditing, BringTheEditorForward) {
    testing::Active(Roster());
    Select(QStringLiteral("Bob"));
    Click(Roster(), GetParam());
    EXPECT_EQ(main.findChildren<frmWrestler*>().size(), 1);
    EXPECT_EQ(WrestlerEditor(), editor);
    EXPECT_TRUE(testing::BecomesActive(editor));
    EXPECT_EQ(TextOf(editor, "txtName"), "Robert");
    EXPECT_EQ(WrestlerNames(), (std::vector<std::string>{"Al", "Bob", "Cy"}));
    EXPECT_EQ(ListNames(), QStringList({"Bob", "Cy"}));
    EXPECT_TRUE(world.messages.calls.empty());
    EXPECT_FALSE(world.model.Modified());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonsWhileEditing,
                         ::testing::Values("cmdAdd", "cmdEdit", "cmdRemove"),
                         [](const auto& info) { return std::string(info.param); });

// New and Open close the editor and the list with it, once the user has let
// the editor's changes go, and nothing of the editor reaches the new
// document.
struct Replacement {
    const char* name;
    const char* item;
    std::vector<std::string> names;
    friend void PrintTo(const Replacement& c, std::ostream* os) { *os << c.name; }
};

class ReplacedWhileEditing : public EditorOpen,
                             public ::testing::WithParamInterface<Replacement> {};

TEST_P(ReplacedWhileEditing, ClosesTheEditorAndTheList) {
    WriteFile(world.dir.File("other.tbf"), Fixture("other_means.tbf"));
    world.messages.answers = {MessageAnswer::No};  // the editor's changes go
    world.dialogs.answers = {world.Path("other.tbf")};
    if (std::string(GetParam().item) == "mnuFile_New") {
        world.dialogs.answers.clear();
    }
    Trigger(&main, GetParam().item);
    testing::DeleteClosedWindows();
    EXPECT_EQ(WrestlerEditor(), nullptr);
    EXPECT_EQ(Roster(), nullptr);
    EXPECT_EQ(WrestlerNames(), GetParam().names);
    EXPECT_FALSE(world.model.Modified());
    world.ExpectAllAnswered();
}

INSTANTIATE_TEST_SUITE_P(Commands, ReplacedWhileEditing,
                         ::testing::Values(Replacement{"New", "mnuFile_New", {}},
                                           Replacement{"Open", "mnuFile_Open", {"Al", "Bob"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorOpen, TheListReopenedForTitlesGetsNoWrestlerName) {
    ASSERT_TRUE(world.model.Add<TitleRecord>({"World", "True", "False"}).ok());
    OpenRoster(RecordKind::Title);
    Click(editor, "cmdOK");
    EXPECT_EQ(ListNames(), QStringList({"World"}));
    EXPECT_EQ(world.doc().Wrestler(1).Name, "Robert");
    OpenRoster(RecordKind::Wrestler);
    EXPECT_EQ(ListNames(), QStringList({"Bob", "Cy", "Robert"}));
}

// Ok or Cancel after the list was closed: the change stands (or not), and
// nothing fails for the missing list.
struct AfterListClosed {
    const char* name;
    const char* button;
    const char* nameAfter;
    friend void PrintTo(const AfterListClosed& c, std::ostream* os) { *os << c.name; }
};

class ListClosedFirst : public EditorOpen, public ::testing::WithParamInterface<AfterListClosed> {};

TEST_P(ListClosedFirst, TheEditorStillFinishes) {
    Click(Roster(), "cmdOk");
    EXPECT_EQ(Roster(), nullptr);
    Click(editor, GetParam().button);
    EXPECT_EQ(WrestlerEditor(), nullptr);
    EXPECT_EQ(world.doc().Wrestler(1).Name, GetParam().nameAfter);
    OpenRoster(RecordKind::Wrestler);
    EXPECT_TRUE(ListNames().contains(QString::fromUtf8(GetParam().nameAfter)));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ListClosedFirst,
                         ::testing::Values(AfterListClosed{"Ok", "cmdOK", "Robert"},
                                           AfterListClosed{"Cancel", "cmdCancel", "Al"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A match played while the editor is open on its winner: the win stands
// unless the user typed the wins count too, and then the user's count does.
struct MatchMeanwhile {
    const char* name;
    QString typedWins;  // empty: untouched
    const char* winsAfter;
    friend void PrintTo(const MatchMeanwhile& c, std::ostream* os) { *os << c.name; }
};

class MatchWhileEditing : public EditorOpen,
                          public ::testing::WithParamInterface<MatchMeanwhile> {};

TEST_P(MatchWhileEditing, KeepsTheWinUnlessTheUserTypedTheCount) {
    if (!GetParam().typedWins.isEmpty()) {
        TypeInto(editor, "txtWins", GetParam().typedWins);
    }
    Trigger(&main, "mnuFed_BookCard");
    auto* card = main.findChild<frmOneOnOne*>();
    ASSERT_NE(card, nullptr);
    Child<QLineEdit>(card, "txtMoves")->setText(QStringLiteral("1"));
    world.random.draws = {0.0, 0.0, 0.0};  // Al attacks, first move, Al wins
    world.messages.answers = {MessageAnswer::Ok};
    Click(card, "Command1");
    ASSERT_EQ(world.messages.calls.at(0).text, "Match Complete!!!");
    EXPECT_EQ(world.doc().Wrestler(1).Wins, "1");

    Click(editor, "cmdOK");
    EXPECT_EQ(world.doc().Wrestler(1).Name, "Robert");
    EXPECT_EQ(world.doc().Wrestler(1).Wins, GetParam().winsAfter);
    EXPECT_EQ(world.doc().Wrestler(2).Losses, "1");
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchWhileEditing,
                         ::testing::Values(MatchMeanwhile{"WinsUntouched", QString(), "1"},
                                           MatchMeanwhile{"WinsTyped", QStringLiteral("10"), "10"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Exit asks first about the editor's typing, then about the file; No to
// both closes every window, stores nothing of the editor and writes no
// file.
TEST_F(EditorOpen, ExitClosesEveryWindowAfterTheQuestions) {
    world.messages.answers = {MessageAnswer::No, MessageAnswer::No};
    world.AddWrestler("Dee");  // modified, so Exit asks about the file
    const std::string saved = ReadFile(world.dir.File("aside.tbf"));
    Trigger(&main, "mnuFile_Exit");
    testing::DeleteClosedWindows();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(WrestlerEditor(), nullptr);
    EXPECT_EQ(Roster(), nullptr);
    QStringList asked;
    for (const testing::MessageCall& call : world.messages.calls) {
        asked << call.text;
    }
    EXPECT_EQ(asked, QStringList({"Do you want to store the changes in the wrestler editor?",
                                  "Do you want to save changes?"}));
    EXPECT_EQ(WrestlerNames(), (std::vector<std::string>{"Al", "Bob", "Cy", "Dee"}));
    EXPECT_TRUE(world.model.Modified());
    EXPECT_EQ(ReadFile(world.dir.File("aside.tbf")), saved);
    world.ExpectAllAnswered();
}

// A federation built from nothing through the windows: options, two titles,
// two wrestlers with move lists made in the move list editor and attached
// with Browse; a match booked; the file saved and read back.
TEST_F(RosterTest, AFederationFromNothingToASavedMatch) {
    // The federation's options.
    Trigger(&main, "mnuFed_FedOptions");
    frmFedOptions* options = FedOptions();
    TypeInto(options, "txtName", QStringLiteral("Pacific Coast"));
    TypeInto(options, "txtInitials", QStringLiteral("PCW"));
    Click(options, "Command1");

    // Two titles.
    OpenRoster(RecordKind::Title);
    AddThroughEditor(RecordKind::Title, QStringLiteral("World"));
    Click(Roster(), "cmdEdit");  // World is selected: make it a singles title
    Child<QRadioButton>(TitleEditor(), "Option1")->click();
    Click(TitleEditor(), "Command1");
    Click(Roster(), "cmdAdd");
    TypeInto(TitleEditor(), "txtTitle", QStringLiteral("Tag"));
    Child<QRadioButton>(TitleEditor(), "Option2")->click();
    Click(TitleEditor(), "Command1");
    Click(Roster(), "cmdOk");

    // Two move lists, made in the move list editor.
    const std::pair<const char*, QStringList> lists[] = {
        {"power.tbm", {QStringLiteral("Power"), QStringLiteral("#A slams #R!")}},
        {"flyer.tbm", {QStringLiteral("Flyer"), QStringLiteral("#A dives onto #R.")}}};
    for (const auto& [file, lines] : lists) {
        world.dialogs.answers = {world.Path(file)};
        testing::Active(&main);
        QTest::keyClick(&main, Qt::Key_M, Qt::ControlModifier);
        auto* moves = main.findChild<frmMoves*>();
        ASSERT_NE(moves, nullptr);
        TypeInto(moves, "Text1", lines[0]);
        TypeInto(moves, "txtMove", lines[1]);
        Click(moves, "cmdAdd");
        Click(moves, "cmdSave");
    }

    // Two wrestlers, each with a move list attached by Browse.
    const std::tuple<QString, const char*, QString> wrestlers[] = {
        {QStringLiteral("Al"), "power.tbm", QStringLiteral("Pin")},
        {QStringLiteral("Bob"), "flyer.tbm", QStringLiteral("Submission")}};
    OpenRoster(RecordKind::Wrestler);
    for (const auto& [name, file, type] : wrestlers) {
        Click(Roster(), "cmdAdd");
        frmWrestler* editor = WrestlerEditor();
        TypeInto(editor, "txtName", name);
        TypeInto(editor, "cmbType", type);
        if (name == QStringLiteral("Al")) {
            TypeInto(editor, "cmbTitle", QStringLiteral("World"));
        }
        world.dialogs.answers = {world.Path(file)};
        Click(editor, "cmdBrowse");
        Click(editor, "cmdOK");
    }
    EXPECT_EQ(ListNames(), QStringList({"Al", "Bob"}));

    // A match, Al the winner.
    testing::Active(&main);
    QTest::keyClick(&main, Qt::Key_B, Qt::ControlModifier);
    auto* card = main.findChild<frmOneOnOne*>();
    ASSERT_NE(card, nullptr);
    TypeInto(card, "txtMoves", QStringLiteral("2"));
    TypeInto(card, "cmbWinner", QStringLiteral("Wrestler 1"));
    world.random.draws = {0.0, 0.0, 0.9, 0.0};
    world.messages.answers = {MessageAnswer::Ok};
    Click(card, "Command1");
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text, "Match Complete!!!");
    const std::string report = ReadFile(world.dir.File("match.html"));
    EXPECT_NE(report.find("<b>Commentator:</b> Al slams Bob!<p>"), std::string::npos);
    EXPECT_NE(report.find("<b>Commentator:</b> Bob dives onto Al.<p>"), std::string::npos);
    EXPECT_NE(report.find("1..2..3!!! Al wins."), std::string::npos);

    // Saved, and read back field by field.
    world.dialogs.answers = {world.Path("league.tbf")};
    testing::Active(&main);
    QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(world.model.Modified());
    FederationDocument saved;
    ASSERT_TRUE(LoadFederationFile(saved, world.dir.File("league.tbf")).ok());
    EXPECT_EQ(saved.Feds(), world.doc().Feds());
    EXPECT_EQ(saved.Wrestlers(), world.doc().Wrestlers());
    EXPECT_EQ(saved.Titles(), world.doc().Titles());
    EXPECT_EQ(saved.FederationCaption(), "Pacific Coast (PCW)");
    EXPECT_EQ(saved.Titles(),
              (std::vector<TitleRecord>{{"World", "True", "False"}, {"Tag", "False", "True"}}));
    ASSERT_EQ(saved.WrestlerCount(), 2);
    WrestlerRecord al;
    al.Name = "Al";
    al.MoveList = "Power";
    al.MoveListPath = world.dir.File("power.tbm");
    al.Title = "World";
    al.Type = "Pin";
    al.Wins = "1";
    EXPECT_EQ(saved.Wrestler(1), al);
    EXPECT_EQ(saved.Wrestler(2).MoveList, "Flyer");
    EXPECT_EQ(saved.Wrestler(2).Type, "Submission");
    EXPECT_EQ(saved.Wrestler(2).Losses, "1");
    world.ExpectAllAnswered();
}

}  // namespace
}  // namespace tarrowby
