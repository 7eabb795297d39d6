// The title editor.
#include <QApplication>
#include <QRadioButton>

#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::RosterTest;

// Drives the title editor and the federation options dialog through their real widgets, with
// clicks and key presses, then compares what the document in world holds afterwards. Title tests
// reach their editor through the roster list, and options tests reach the dialog through a menu
// action of the main window. The parameterised suites put one stored or typed record through the
// same path per case, so a stored value can be followed from record to control and back. Tests
// that close a dialog by a key call DeleteClosedWindows before they look for it again or read the
// list.
class TitleEditorTest : public RosterTest {
  protected:
    // An empty name means a new title through cmdAdd. Any other name must already be in the list,
    // because cmdEdit works on the row that Select has just chosen.
    frmTitles* OpenTitle(const QString& name) {
        OpenRoster(RecordKind::Title);
        if (name.isEmpty()) {
            Click(Roster(), "cmdAdd");
        } else {
            Select(name);
            Click(Roster(), "cmdEdit");
        }
        frmTitles* editor = TitleEditor();
        testing::Active(editor);
        return editor;
    }
};

// Add, type a name, pick a kind (or none), Ok.
struct NewTitle {
    const char* name;
    const char* option;  // nullptr: none picked
    // Serves as input and as expected result: its Title is typed into the box, and the whole
    // record is compared after Ok.
    TitleRecord stored;
    // True only where Singles is stored as "True", so a team title and a title of no kind are both
    // expected to be absent.
    bool offered;  // in the wrestler editor's title list
    friend void PrintTo(const NewTitle& c, std::ostream* os) { *os << c.name; }
};

class AddingTitles : public TitleEditorTest, public ::testing::WithParamInterface<NewTitle> {};

TEST_P(AddingTitles, StoresTheNameAndKind) {
    const NewTitle& c = GetParam();
    frmTitles* editor = OpenTitle(QString());
    EXPECT_EQ(editor->windowTitle(), "Title");
    EXPECT_EQ(Child<QGroupBox>(editor, "fraTitle")->title(), "Title Name");
    EXPECT_EQ(TextOf(editor, "txtTitle"), "");
    EXPECT_FALSE(Child<QRadioButton>(editor, "Option1")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(editor, "Option2")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(editor, "txtTitle"));
    QTest::keyClicks(Child<QLineEdit>(editor, "txtTitle"), QString::fromStdString(c.stored.Title));
    if (c.option) {
        Child<QRadioButton>(editor, c.option)->click();
    }
    QTest::keyClick(editor, Qt::Key_Return);
    testing::DeleteClosedWindows();
    ASSERT_EQ(world.doc().Count<TitleRecord>(), 1);
    EXPECT_EQ(world.doc().Title(1), c.stored);
    EXPECT_EQ(Selected(), QString::fromStdString(c.stored.Title));

    Click(Roster(), "cmdOk");
    OpenRoster(RecordKind::Wrestler);
    Click(Roster(), "cmdAdd");
    auto* titles = Child<QComboBox>(WrestlerEditor(), "cmbTitle");
    EXPECT_EQ(titles->findText(QString::fromStdString(c.stored.Title)) >= 0, c.offered);
}

// The picked button decides which of the two kind fields becomes "True". Option2 on "Tag Team"
// gives "False", "True", while picking nothing leaves both "False" and still stores the title.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddingTitles,
    ::testing::Values(NewTitle{"Singles", "Option1", {"World", "True", "False"}, true},
                      NewTitle{"Team", "Option2", {"Tag Team", "False", "True"}, false},
                      NewTitle{"NoKindPicked", nullptr, {"Belt", "False", "False"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleEditorTest, PickingOneKindClearsTheOther) {
    frmTitles* editor = OpenTitle(QString());
    auto* singles = Child<QRadioButton>(editor, "Option1");
    auto* team = Child<QRadioButton>(editor, "Option2");
    singles->click();
    team->click();
    EXPECT_FALSE(singles->isChecked());
    EXPECT_TRUE(team->isChecked());
}

// A stored kind other than "True" or "False" stays unless the user changes
// that button.
struct OddKinds {
    const char* name;
    TitleRecord stored;
    // Object name of the one button to click before Ok.
    const char* click;  // nullptr: untouched
    TitleRecord expected;
    friend void PrintTo(const OddKinds& c, std::ostream* os) { *os << c.name; }
};

class TitleKinds : public TitleEditorTest, public ::testing::WithParamInterface<OddKinds> {};

// Only the button whose state changed writes its field. In the case "C", Singles holds "yes",
// which leaves Option1 unchecked. Picking Option2 does not alter Option1, so "yes" stays and only
// the team field becomes "True".
TEST_P(TitleKinds, AreKeptUnlessChanged) {
    const OddKinds& c = GetParam();
    ASSERT_TRUE(world.model.Add<TitleRecord>(c.stored).ok());
    frmTitles* editor = OpenTitle(QString::fromStdString(c.stored.Title));
    if (c.click) {
        Child<QRadioButton>(editor, c.click)->click();
    }
    Click(editor, "Command1");
    EXPECT_EQ(world.doc().Title(1), c.expected);
}

// The two buttons exclude each other, so a record with both kinds "True" cannot be shown as
// stored. It must still survive an untouched Ok.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleKinds,
    ::testing::Values(
        OddKinds{"LowerCaseUntouched", {"A", "true", "yes"}, nullptr, {"A", "true", "yes"}},
        OddKinds{"BothTrueUntouched", {"B", "True", "True"}, nullptr, {"B", "True", "True"}},
        OddKinds{
            "OddSinglesThenTeamPicked", {"C", "yes", "False"}, "Option2", {"C", "yes", "True"}},
        OddKinds{"SinglesPickedOverOdd", {"D", "1", "0"}, "Option1", {"D", "True", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
