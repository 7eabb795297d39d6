// The keys a user presses: list boxes select what the keys land on, nothing
// stays selected after an entry leaves the list, an Alt key that is no
// access key types nothing, and no box completes what is typed.
#include <QApplication>
#include <QClipboard>

#include "gui/match/frm_one_on_one.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::AccessKey;
using ::tarrowby::testing::Child;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::Trigger;

// Drives windows through simulated key presses and the clipboard, then checks what is selected,
// shown and stored. Most tests are parameterized: a plain case struct names the window or box, the
// input and the expected result, and one test body runs for each row of its table. RosterTest
// supplies the main window, the document behind `world`, and the queued answers to message boxes
// and file dialogs. Each test fills that state first, opens a window from the roster or a menu,
// sends its keys, and reads back the widget and often the record. A window has to be open and
// active before its box can take the focus and the keys.
struct KeysCase {
    const char* name;
    std::vector<Qt::Key> keys;
    QString selected;  // empty: nothing
    // GoogleTest finds this friend through argument-dependent lookup and prints the case by name
    // in a failure, instead of dumping the bytes of the struct.
    friend void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }
};

// The roster list holds Ace, Bo and Cy and has the focus, with its faint
// focus mark on Ace and nothing selected, as it opens.
class RosterKeys : public RosterTest, public ::testing::WithParamInterface<KeysCase> {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        // Added out of order on purpose of the table below: Home is expected on Ace and End on Cy,
        // so the list must show the names sorted, not in the order they were added.
        for (const char* name : {"Bo", "Cy", "Ace"}) {
            world.AddWrestler(name);
        }
        OpenRoster(RecordKind::Wrestler);
    }
};

TEST_P(RosterKeys, SelectTheEntryTheyLandOn) {
    QAbstractItemView* list = List();
    // QTest sends a key to the widget it is given whether or not that widget has the focus, so
    // this proves separately that a user's keys would reach the list without a click.
    ASSERT_EQ(QApplication::focusWidget(), list);
    ASSERT_EQ(Selected(), QString());
    // Each key starts from where the one before it landed. With {Home, Down}, Home selects Ace and
    // Down then moves to Bo.
    for (Qt::Key key : GetParam().keys) {
        QTest::keyClick(list, key);
    }
    EXPECT_EQ(Selected(), GetParam().selected);
    // Checked beside the name because Selected() yields a single string; the count shows that the
    // entry left behind was deselected.
    EXPECT_EQ(list->selectionModel()->selectedIndexes().size(),
              GetParam().selected.isEmpty() ? 0 : 1);
}

// The first Down or Up selects the marked entry, Ace, instead of moving off it, so two Downs end
// on Bo and not on Cy. In LetterOnTheMark the key finds the entry that already has the mark: the
// current entry does not change, yet it must still become selected.
INSTANTIATE_TEST_SUITE_P(
    Keys, RosterKeys,
    ::testing::Values(KeysCase{"Home", {Qt::Key_Home}, QStringLiteral("Ace")},
                      KeysCase{"Down", {Qt::Key_Down}, QStringLiteral("Ace")},
                      KeysCase{"Up", {Qt::Key_Up}, QStringLiteral("Ace")},
                      KeysCase{"Space", {Qt::Key_Space}, QStringLiteral("Ace")},
                      KeysCase{"PageUp", {Qt::Key_PageUp}, QStringLiteral("Ace")},
                      KeysCase{"End", {Qt::Key_End}, QStringLiteral("Cy")},
                      KeysCase{"PageDown", {Qt::Key_PageDown}, QStringLiteral("Cy")},
                      KeysCase{"DownDown", {Qt::Key_Down, Qt::Key_Down}, QStringLiteral("Bo")},
                      KeysCase{"HomeDown", {Qt::Key_Home, Qt::Key_Down}, QStringLiteral("Bo")},
                      KeysCase{"EndHome", {Qt::Key_End, Qt::Key_Home}, QStringLiteral("Ace")},
                      KeysCase{"EndUp", {Qt::Key_End, Qt::Key_Up}, QStringLiteral("Bo")},
                      KeysCase{"LetterOnTheMark", {Qt::Key_A}, QStringLiteral("Ace")},
                      KeysCase{"Letter", {Qt::Key_C}, QStringLiteral("Cy")}),
    [](const auto& info) { return std::string(info.param.name); });

// Cy is in the list so that a search for C would have a match. A plain C does select it, as the
// Letter case of RosterKeys shows, so an empty selection here comes from the Alt modifier.
TEST_F(RosterTest, AltLetterNeitherSearchesTheListNorSelects) {
    for (const char* name : {"Bo", "Cy"}) {
        world.AddWrestler(name);
    }
    OpenRoster(RecordKind::Wrestler);
    QAbstractItemView* list = List();
    QTest::keyClick(list, Qt::Key_C, Qt::AltModifier);  // no button has C
    EXPECT_EQ(Selected(), QString());
}

TEST_F(RosterTest, TheCommandListsKeysSelectAndRunWhatTheyLandOn) {
    auto* list = Child<QListWidget>(&main, "lstFed");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    ASSERT_NE(list->currentItem(), nullptr);
    // Qt keeps the current item and the selected items apart, so a key can move the first without
    // touching the second. Both are checked.
    EXPECT_TRUE(list->currentItem()->isSelected());
    EXPECT_EQ(list->currentItem()->text(), "Edit Fed");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->selectedItems().value(0)->text(), "Edit Wrestler");
    Child<QPushButton>(&main, "Command1")->click();
    // Down left "Edit Wrestler" selected, so the button has to run that command; an open roster is
    // the proof.
    EXPECT_NE(Roster(), nullptr);
}

// Whatever way an entry leaves the list, nothing is selected after it: a
// second Remove or Edit never acts on a record the user did not pick.
TEST_F(RosterTest, AfterRemoveNothingIsSelected) {
    for (const char* name : {"Ace", "Bo", "Cy"}) {
        world.AddWrestler(name);
    }
    OpenRoster(RecordKind::Wrestler);
    Select(QStringLiteral("Bo"));
    // The answer is queued before the key is pressed, since Remove asks at once. There is just
    // one, for the first Alt+R.
    world.messages.answers = {MessageAnswer::Yes};
    AccessKey(Roster(), Qt::Key_R);
    EXPECT_EQ(ListNames(), QStringList({"Ace", "Cy"}));
    EXPECT_EQ(Selected(), QString());
    AccessKey(Roster(), Qt::Key_R);  // nothing selected: nothing asked
    EXPECT_EQ(world.messages.calls.size(), 1u);
    // Cy moved up into Bo's place, so it is the record a second Remove would hit if the selection
    // had slid to the neighbour. The document is checked as well as the list.
    EXPECT_EQ(WrestlerNames(), (std::vector<std::string>{"Ace", "Cy"}));
}

// Bo leaves the list while its editor is open, which puts Cy in its row. The selection must become
// empty and not pass to Cy.
TEST_F(RosterTest, WhileAnEntryIsEditedItsNeighbourIsNotSelected) {
    for (const char* name : {"Ace", "Bo", "Cy"}) {
        world.AddWrestler(name);
    }
    OpenRoster(RecordKind::Wrestler);
    Select(QStringLiteral("Bo"));
    AccessKey(Roster(), Qt::Key_E);
    ASSERT_NE(WrestlerEditor(), nullptr);
    EXPECT_EQ(ListNames(), QStringList({"Ace", "Cy"}));
    EXPECT_EQ(Selected(), QString());
}

// An Alt combination that is no access key types nothing, in any window.
struct AltCase {
    const char* name;
    const char* open;  // the menu item that opens the window
    // The objectName to look for among the main window's children. It stays empty in the "add ..."
    // rows, which get their window from the roster's editors and never read it.
    const char* window;
    const char* box;
    Qt::Key key;
    friend void PrintTo(const AltCase& c, std::ostream* os) { *os << c.name; }
};

class AltKeys : public RosterTest, public ::testing::WithParamInterface<AltCase> {};

// Opens the case's window by one of two routes, focuses the box, presses two Alt combinations, and
// expects the text, the focus and the window to be as they were.
TEST_P(AltKeys, TypeNothing) {
    world.AddWrestler("Al");
    world.AddWrestler("Bo");
    QWidget* window = nullptr;
    if (std::string(GetParam().open) == "add wrestler" ||
        std::string(GetParam().open) == "add title") {
        const bool wrestler = std::string(GetParam().open) == "add wrestler";
        OpenRoster(wrestler ? RecordKind::Wrestler : RecordKind::Title);
        Click(Roster(), "cmdAdd");
        // The two editors are different classes, and a conditional expression needs one common
        // type, hence the cast to QWidget*.
        window = wrestler ? static_cast<QWidget*>(WrestlerEditor()) : TitleEditor();
    } else {
        Trigger(&main, GetParam().open);
        window = main.findChild<QWidget*>(QString::fromLatin1(GetParam().window));
    }
    ASSERT_NE(window, nullptr);
    testing::Active(window);
    QWidget* box = Child<QWidget>(window, GetParam().box);
    // A combo box is typed into through its inner line edit. lineEdit() is null for a combo box
    // that is not editable, so a combo named in the table has to be editable.
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        box = combo->lineEdit();
    }
    box->setFocus();
    // setFocus() follows a focus proxy if there is one, so the widget that ends up with the focus
    // may not be `box`. The keys go to the one that really has it.
    QWidget* focus = QApplication::focusWidget();
    // The box may open with text in it, so the test compares with this starting text and not with
    // an empty string.
    const QString before = TextOf(window, GetParam().box);
    QTest::keyClick(focus, GetParam().key, Qt::AltModifier);
    QTest::keyClick(focus, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(TextOf(window, GetParam().box), before);
    // An access key could also act without typing: by moving the focus to another widget, or by
    // closing the window. This line and the next rule out both.
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AltKeys,
    ::testing::Values(
        AltCase{"WrestlerName", "add wrestler", "", "txtName", Qt::Key_B},
        AltCase{"WrestlerAlignment", "add wrestler", "", "cmbAlign", Qt::Key_X},
        AltCase{"TitleName", "add title", "", "txtTitle", Qt::Key_X},
        AltCase{"FedOwner", "mnuFed_FedOptions", "frmFedOptions", "txtOwner", Qt::Key_X},
        AltCase{"MatchMoves", "mnuFed_BookCard", "frmOneOnOne", "txtMoves", Qt::Key_X},
        AltCase{"MatchWrestler", "mnuFed_BookCard", "frmOneOnOne", "cmbWres1", Qt::Key_X}),
    [](const auto& info) { return std::string(info.param.name); });

// What is typed into a combo box is what it holds, also after Tab: nothing
// completes it into one of its entries.
struct TypedCase {
    // Also serves as the test's name, so it must be unique in the table and hold only characters
    // that GoogleTest accepts in a name.
    const char* box;
    const char* typed;
    // A pointer to member, so that one test body can read a different field of the stored record
    // for each box.
    std::string WrestlerRecord::*field;
    friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.box; }
};

class TypedIntoTheWrestlerEditor : public RosterTest,
                                   public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedIntoTheWrestlerEditor, IsKeptAsTyped) {
    // Gives the title box an entry to complete to: without "Nation", typing "Na" would stay "Na"
    // even if completion were on.
    ASSERT_TRUE(world.model.Add<TitleRecord>({"Nation", "True", "False"}).ok());
    OpenRoster(RecordKind::Wrestler);
    Click(Roster(), "cmdAdd");
    frmWrestler* editor = WrestlerEditor();
    testing::Active(editor);
    TypeInto(editor, GetParam().box, QString::fromUtf8(GetParam().typed));
    // Leaving the box is a moment at which a combo box could swap the typed text for a matching
    // entry, so the text is compared after Tab, and again in the record after cmdOK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(TextOf(editor, GetParam().box), QString::fromUtf8(GetParam().typed));
    Click(editor, "cmdOK");
    // Fatal on purpose: records are numbered from 1, and the next line reads record 1, which must
    // exist.
    ASSERT_EQ(world.doc().WrestlerCount(), 1);
    EXPECT_EQ(world.doc().Wrestler(1).*GetParam().field, GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypedIntoTheWrestlerEditor,
                         ::testing::Values(TypedCase{"cmbAlign", "N", &WrestlerRecord::Align},
                                           TypedCase{"cmbType", "Sub", &WrestlerRecord::Type},
                                           TypedCase{"cmbTitle", "Na", &WrestlerRecord::Title},
                                           TypedCase{"cmbManager", "No", &WrestlerRecord::Manager}),
                         [](const auto& info) { return std::string(info.param.box); });

// A line break pasted into a one-line box becomes a space, so no field
// ever spans two lines of the file or of the report.
struct PasteCase {
    const char* name;
    const char* open;  // "add wrestler", "add title" or a menu item
    const char* box;
    QString pasted;
    QString shown;
    friend void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }
};

// Opens the case's window and pastes its text over what the box holds.
class Pasting : public RosterTest {
  protected:
    // Returns the window, still open, for the caller to read the box from, or null after recording
    // a failure. Callers must check for null before they use it.
    QWidget* PasteInto(const PasteCase& c) {
        QWidget* window = nullptr;
        const std::string open = c.open;
        if (open == "add wrestler" || open == "add title") {
            OpenRoster(open == "add wrestler" ? RecordKind::Wrestler : RecordKind::Title);
            Click(Roster(), "cmdAdd");
            window =
                open == "add wrestler" ? static_cast<QWidget*>(WrestlerEditor()) : TitleEditor();
        } else {
            if (open == "mnuDatabase_Moves") {
                // Opening the move lists asks for a file, so the path has to be queued before the
                // menu item is triggered.
                world.dialogs.answers = {world.Path("new.tbm")};
            }
            if (open == "mnuFed_BookCard") {
                world.AddWrestler("Al");  // a card needs two wrestlers
                world.AddWrestler("Bo");
            }
            Trigger(&main, c.open);
            // A case does not say which window its menu item opens, so each known name is tried
            // and the first one found is kept. A case with another menu item needs its window's
            // objectName added here.
            for (const char* name : {"frmFedOptions", "frmMoves", "frmOneOnOne"}) {
                if (!window) {
                    window = main.findChild<QWidget*>(QString::fromLatin1(name));
                }
            }
        }
        // ASSERT_NE cannot be used here, as GoogleTest's fatal assertions need a function that
        // returns void. The failure is recorded and the null return does the rest.
        EXPECT_NE(window, nullptr);
        if (!window) {
            return nullptr;
        }
        testing::Active(window);
        QWidget* box = Child<QWidget>(window, c.box);
        box->setFocus();
        QWidget* focus = QApplication::focusWidget();
        // Selects the old text so that the paste replaces it. Otherwise `shown`, which is compared
        // with the whole text of the box, would have to include what the box held before.
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        return window;
    }
};

class PastedLineBreaks : public Pasting, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PastedLineBreaks, BecomeSpaces) {
    const PasteCase& c = GetParam();
    QWidget* window = PasteInto(c);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, c.box), c.shown);
}

// Each break gives one space and runs are not merged: "\n\n" becomes two spaces. The pair "\r\n"
// counts as a single break, and a lone "\r" is a break too.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PastedLineBreaks,
    ::testing::Values(PasteCase{"WrestlerName", "add wrestler", "txtName",
                                QStringLiteral("Two\nLines"), QStringLiteral("Two Lines")},
                      PasteCase{"WrestlerIntro", "add wrestler", "txtIntro",
                                QStringLiteral("He walks out.\r\nThe crowd roars."),
                                QStringLiteral("He walks out. The crowd roars.")},
                      PasteCase{"WrestlerManager", "add wrestler", "cmbManager",
                                QStringLiteral("Jim\rCornette"), QStringLiteral("Jim Cornette")},
                      PasteCase{"TitleName", "add title", "txtTitle",
                                QStringLiteral("World\n\nHeavyweight"),
                                QStringLiteral("World  Heavyweight")},
                      PasteCase{"FedOwner", "mnuFed_FedOptions", "txtOwner",
                                QStringLiteral("Paul\nE."), QStringLiteral("Paul E.")},
                      PasteCase{"MoveStyle", "mnuDatabase_Moves", "Text1",
                                QStringLiteral("High\nFlyer"), QStringLiteral("High Flyer")}),
    [](const auto& info) { return std::string(info.param.name); });

// A one-line box takes printable text only: a tab becomes a space (as a
// line break does), any other control character goes.
class PastedControlCharacters : public Pasting, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PastedControlCharacters, LeaveOnlyPrintableText) {
    const PasteCase& c = GetParam();
    QWidget* window = PasteInto(c);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, c.box), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PastedControlCharacters,
    ::testing::Values(PasteCase{"TabInAName", "add wrestler", "txtName", QStringLiteral("Big\tBo"),
                                QStringLiteral("Big Bo")},
                      PasteCase{"TabsInTheIntro", "add wrestler", "txtIntro",
                                QStringLiteral("\tHe\t\twalks"), QStringLiteral(" He  walks")},
                      PasteCase{"StartOfHeading", "add wrestler", "txtTown",
                                QStringLiteral("Spring\u0001field"), QStringLiteral("Springfield")},
                      PasteCase{"Delete", "add wrestler", "txtFinisher",
                                QStringLiteral("Piledriver\u007F"), QStringLiteral("Piledriver")},
                      PasteCase{"C1Controls", "add wrestler", "txtHeight",
                                QStringLiteral("6\u0085'\u00805\u009F"), QStringLiteral("6'5")},
                      PasteCase{"TabInAComboBox", "add wrestler", "cmbManager",
                                QStringLiteral("Jim\tCornette"), QStringLiteral("Jim Cornette")},
                      PasteCase{"EscapeInATitle", "add title", "txtTitle",
                                QStringLiteral("Gold\u001B[1m"), QStringLiteral("Gold[1m")},
                      PasteCase{"FormFeedAndVerticalTab", "mnuFed_FedOptions", "txtOwner",
                                QStringLiteral("Paul\u000C\u000BE."), QStringLiteral("PaulE.")},
                      PasteCase{"BellInTheMoves", "mnuFed_BookCard", "txtMoves",
                                QStringLiteral("4\u00075"), QStringLiteral("45")},
                      PasteCase{"MoveStyle", "mnuDatabase_Moves", "Text1",
                                QStringLiteral("High\u0002Flyer\t"), QStringLiteral("HighFlyer ")},
                      // Move Text keeps its line breaks, one move a line.
                      PasteCase{"MoveText", "mnuDatabase_Moves", "txtMove",
                                QStringLiteral("a\tb\u0001c\u007Fd\u0085e\r\nf\u2028g\u001B"),
                                QStringLiteral("a bcde\r\nf\ng")},
                      PasteCase{"PrintableTextStays", "add wrestler", "txtName",
                                QStringLiteral("Zoë \u00A0Ñ ~"), QStringLiteral("Zoë \u00A0Ñ ~")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RosterTest, APastedControlCharacterIsNotStored) {
    OpenRoster(RecordKind::Wrestler);
    Click(Roster(), "cmdAdd");
    frmWrestler* editor = WrestlerEditor();
    testing::Active(editor);
    QApplication::clipboard()->setText(QStringLiteral("Big\u0001\tBo\u007F"));
    QWidget* name = Child<QWidget>(editor, "txtName");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    Click(editor, "cmdOK");
    ASSERT_EQ(world.doc().WrestlerCount(), 1);
    EXPECT_EQ(world.doc().Wrestler(1).Name, "Big Bo");
}

TEST_F(RosterTest, APastedTwoLineNameIsStoredOnOneLine) {
    OpenRoster(RecordKind::Wrestler);
    Click(Roster(), "cmdAdd");
    frmWrestler* editor = WrestlerEditor();
    testing::Active(editor);
    QApplication::clipboard()->setText(QStringLiteral("Two\nLines"));
    QWidget* name = Child<QWidget>(editor, "txtName");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    Click(editor, "cmdOK");
    ASSERT_EQ(world.doc().WrestlerCount(), 1);
    EXPECT_EQ(world.doc().Wrestler(1).Name, "Two Lines");
    // The roster takes its entry from the stored record, so the name must be on one line there
    // too, and there must be just one entry.
    EXPECT_EQ(ListNames(), QStringList({"Two Lines"}));
}

}  // namespace
}  // namespace tarrowby
