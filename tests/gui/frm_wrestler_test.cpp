// The wrestler editor through the roster list, as a user works it.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <filesystem>

#include "core/document/federation_file.h"
#include "core/movelists/move_list_path.h"
#include "gui/widgets/desktop_font.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::Items;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::WriteFile;

class WrestlerEditorTest : public RosterTest {
  protected:
    // Opens the editor on the wrestler of that name, from the roster list.
    frmWrestler* EditWrestler(const QString& name) {
        if (!Roster() || world.session.RosterKind != "Wrestlers") {
            OpenRoster(RecordKind::Wrestler);
        }
        Select(name);
        Click(Roster(), "cmdEdit");
        frmWrestler* editor = WrestlerEditor();
        testing::Active(editor);
        return editor;
    }
    frmWrestler* AddWrestlerEditor() {
        OpenRoster(RecordKind::Wrestler);
        Click(Roster(), "cmdAdd");
        frmWrestler* editor = WrestlerEditor();
        testing::Active(editor);
        return editor;
    }
};

TEST_F(WrestlerEditorTest, OpensOnANewWrestlerWithTheLoadContentsAndAddsThem) {
    ASSERT_TRUE(world.model.Add<TitleRecord>({"World", "True", "False"}).ok());
    frmWrestler* editor = AddWrestlerEditor();
    EXPECT_EQ(editor->windowTitle(), "Wrestler");
    EXPECT_FALSE(editor->isModal());
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(world.session.EditMode, "new");
    const QStringList shown = {
        TextOf(editor, "txtName"),   TextOf(editor, "txtTown"),     TextOf(editor, "cmbAlign"),
        TextOf(editor, "txtIntro"),  TextOf(editor, "cmbManager"),  TextOf(editor, "txtMoveList"),
        TextOf(editor, "cmbTitle"),  TextOf(editor, "txtFinisher"), TextOf(editor, "cmbType"),
        TextOf(editor, "txtHeight"), TextOf(editor, "txtWeight"),   TextOf(editor, "txtWins"),
        TextOf(editor, "txtLosses")};
    EXPECT_EQ(shown,
              QStringList({"New Wrestler", "Unknown", "Face", "New Wrestler walks to the ring.",
                           "None", "Default", "None", "None", "Knockout", "6'5", "255", "0", "0"}));
    EXPECT_EQ(Items(Child<QComboBox>(editor, "cmbAlign")),
              QStringList({"Face", "Heel", "Neutral"}));
    EXPECT_EQ(Items(Child<QComboBox>(editor, "cmbManager")), QStringList({"None"}));
    EXPECT_EQ(Items(Child<QComboBox>(editor, "cmbType")),
              QStringList({"Knockout", "Pin", "Submission", "Top-Rope"}));
    EXPECT_TRUE(Child<QLineEdit>(editor, "txtMoveList")->isReadOnly());
    EXPECT_FALSE(Child<QLabel>(editor, "Label14")->isVisible());
    EXPECT_EQ(Child<QGroupBox>(editor, "Frame3")->title(), "Strength (1)");
    EXPECT_EQ(Child<QGroupBox>(editor, "Frame4")->title(), "Charisma (1)");
    EXPECT_EQ(Child<QGroupBox>(editor, "fraPersonal")->title(), "Personal Information");
    EXPECT_EQ(Child<QGroupBox>(editor, "fraStats")->title(), "Stats");
    // 8.25 pt on an 8.25 pt desktop.
    EXPECT_DOUBLE_EQ(Child<QPushButton>(editor, "cmdBrowse")->font().pointSizeF(),
                     DesktopPoints(8.25));
    EXPECT_TRUE(Child<QPushButton>(editor, "cmdOK")->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(editor, "txtName"));

    Click(editor, "cmdOK");
    ASSERT_EQ(world.doc().WrestlerCount(), 1);
    EXPECT_EQ(world.doc().Wrestler(1), WrestlerRecord{});
    EXPECT_EQ(ListNames(), QStringList({"New Wrestler"}));
    EXPECT_EQ(Selected(), "New Wrestler");
    EXPECT_TRUE(world.model.Modified());
}

// The first arrow key in a combo box moves on from the entry it shows: the
// box opens with that entry current, for a new wrestler and an edited one,
// and Ok stores the entry moved to. A stored value the list lacks stays
// text, which Down leaves for the list's first entry.
struct FirstArrow {
    const char* name;
    const char* box;
    const char* stored;  // the edited wrestler's value; null for a new wrestler
    int tabs;            // Tab presses from the name box to the box
    Qt::Key key;
    const char* after;
    friend void PrintTo(const FirstArrow& c, std::ostream* os) { *os << c.name; }
};

class FirstArrows : public WrestlerEditorTest, public ::testing::WithParamInterface<FirstArrow> {};

TEST_P(FirstArrows, MoveOnFromTheEntryShown) {
    const FirstArrow& c = GetParam();
    // Singles titles sorting around "None"; "world" sorts with "World".
    for (const char* title : {"Alpha", "world", "World", "Zed"}) {
        ASSERT_TRUE(world.model.Add<TitleRecord>({title, "True", "False"}).ok());
    }
    auto field = &WrestlerRecord::Align;
    for (const FieldDef<WrestlerRecord>& f : kWrestlerFields) {
        if (std::string(f.control) == c.box) {
            field = f.member;
        }
    }
    frmWrestler* editor = nullptr;
    if (c.stored) {
        const RecordId id = world.AddWrestler("Al");
        WrestlerRecord al = world.doc().Wrestler(1);
        WrestlerRecord odd = al;
        odd.*field = c.stored;
        ASSERT_TRUE(world.model.Update(id, al, odd).ok());
        editor = EditWrestler(QStringLiteral("Al"));
    } else {
        editor = AddWrestlerEditor();
    }
    ASSERT_EQ(QApplication::focusWidget(), Child<QLineEdit>(editor, "txtName"));
    for (int i = 0; i < c.tabs; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    auto* box = Child<QComboBox>(editor, c.box);
    ASSERT_TRUE(box->isAncestorOf(QApplication::focusWidget())) << c.box;
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(box->currentText(), c.after);
    Click(editor, "cmdOK");
    const Position at = world.doc().WrestlerCount();
    ASSERT_EQ(at, 1);
    EXPECT_EQ(world.doc().Wrestler(at).*field, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FirstArrows,
    ::testing::Values(
        FirstArrow{"NewAlignDown", "cmbAlign", nullptr, 2, Qt::Key_Down, "Heel"},
        FirstArrow{"NewAlignUp", "cmbAlign", nullptr, 2, Qt::Key_Up, "Face"},
        FirstArrow{"NewManagerDown", "cmbManager", nullptr, 4, Qt::Key_Down, "None"},
        FirstArrow{"NewTitleDown", "cmbTitle", nullptr, 7, Qt::Key_Down, "world"},
        FirstArrow{"NewTitleUp", "cmbTitle", nullptr, 7, Qt::Key_Up, "Alpha"},
        FirstArrow{"NewTypeDown", "cmbType", nullptr, 9, Qt::Key_Down, "Pin"},
        FirstArrow{"EditedAlignDown", "cmbAlign", "Heel", 2, Qt::Key_Down, "Neutral"},
        FirstArrow{"EditedAlignUp", "cmbAlign", "Neutral", 2, Qt::Key_Up, "Heel"},
        FirstArrow{"EditedTitleDown", "cmbTitle", "World", 7, Qt::Key_Down, "Zed"},
        FirstArrow{"EditedTitleUp", "cmbTitle", "World", 7, Qt::Key_Up, "world"},
        FirstArrow{"EditedLowerCaseTitleDown", "cmbTitle", "world", 7, Qt::Key_Down, "World"},
        FirstArrow{"EditedTypeDown", "cmbType", "Submission", 9, Qt::Key_Down, "Top-Rope"},
        FirstArrow{"EditedTypeUp", "cmbType", "Pin", 9, Qt::Key_Up, "Knockout"},
        FirstArrow{"StoredAlignNotOffered", "cmbAlign", "Tweener", 2, Qt::Key_Down, "Face"},
        FirstArrow{"StoredAlignInOtherCase", "cmbAlign", "heel", 2, Qt::Key_Down, "Face"},
        FirstArrow{"StoredTitleNotOffered", "cmbTitle", "Lost Belt", 7, Qt::Key_Down, "Alpha"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only titles whose Singles is exactly "True" are offered, sorted with
// "None" among them.
TEST_F(WrestlerEditorTest, OffersTheSinglesTitles) {
    for (const TitleRecord& title :
         {TitleRecord{"World", "True", "False"}, TitleRecord{"Belt", "False", "False"},
          TitleRecord{"Tag", "False", "True"}, TitleRecord{"Lower", "true", "False"},
          TitleRecord{"alpha", "True", "False"}, TitleRecord{"\xD6sterreich", "True", "False"},
          TitleRecord{"N-Power", "True", "False"}, TitleRecord{"none", "True", "False"}}) {
        // Of these eight, "Belt", "Tag" and "Lower" drop out, the last because "true" is not
        // "True". The other five join "None" to make the six expected entries. The order is not by
        // character code: "N-Power" follows "None" as if its hyphen were not there, and the name
        // starting with \xD6 comes before "World". A title called "none" stays a separate entry
        // beside "None".
        ASSERT_TRUE(world.model.Add<TitleRecord>(title).ok());
    }
    frmWrestler* editor = AddWrestlerEditor();
    EXPECT_EQ(Items(Child<QComboBox>(editor, "cmbTitle")),
              QStringList({"alpha", "none", "None", "N-Power", "\u00D6sterreich", "World"}));
    EXPECT_EQ(TextOf(editor, "cmbTitle"), "None");
}

// The title box lists the titles as they are when the editor opens,
// whatever changed while no editor was open: titles added and renamed, or
// another federation (here a new one) in place of the first.
TEST_F(WrestlerEditorTest, OffersTheTitlesAsTheyAreWhenItOpens) {
    ASSERT_TRUE(world.model.Add<TitleRecord>({"World", "True", "False"}).ok());
    auto offered = [&] {
        frmWrestler* editor = AddWrestlerEditor();
        const QStringList items = Items(Child<QComboBox>(editor, "cmbTitle"));
        Click(editor, "cmdCancel");
        testing::DeleteClosedWindows();
        return items;
    };
    EXPECT_EQ(offered(), QStringList({"None", "World"}));

    ASSERT_TRUE(world.model.Add<TitleRecord>({"Alpha", "True", "False"}).ok());
    const RecordId belt =
        world.doc().IdAt<TitleRecord>(*world.doc().FindByName<TitleRecord>("World"));
    ASSERT_TRUE(
        world.model
            .Update<TitleRecord>(belt, {"World", "True", "False"}, {"Belt", "False", "False"})
            .ok());
    EXPECT_EQ(offered(), QStringList({"Alpha", "None"}));

    world.model.New();  // closes the roster list, made anew below
    testing::DeleteClosedWindows();
    ASSERT_TRUE(world.model.Add<TitleRecord>({"Gold", "True", "False"}).ok());
    EXPECT_EQ(offered(), QStringList({"Gold", "None"}));
}

// The bars move by keys as by mouse; their frames say where they are, and
// Ok stores the position.
struct BarCase {
    const char* name;
    const char* bar;
    // Kept as text, since a file may hold a strength that is out of range or not a number.
    const char* stored;
    std::vector<Qt::Key> keys;
    QString caption;
    // Text expected in the record after Ok. It can differ from the number in the caption when the
    // bar was not moved.
    const char* expected;
    friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }
};

class Bars : public WrestlerEditorTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(Bars, CaptionTheirPositionAndStoreIt) {
    const BarCase& c = GetParam();
    const RecordId id = world.AddWrestler("Al");
    // A copy is changed, because Update is given both the record as it stands and the one to
    // replace it.
    WrestlerRecord stored = world.doc().Wrestler(1);
    (std::string(c.bar) == "Strength_Scroll" ? stored.Strength : stored.Charisma) = c.stored;
    ASSERT_TRUE(world.model.Update<WrestlerRecord>(id, world.doc().Wrestler(1), stored).ok());
    frmWrestler* editor = EditWrestler(QStringLiteral("Al"));
    auto* bar = Child<QScrollBar>(editor, c.bar);
    bar->setFocus();
    for (Qt::Key key : c.keys) {
        QTest::keyClick(bar, key);
    }
    // Each bar reports its position in the title of its own frame, so the frame to check follows
    // from the bar.
    const char* frame = std::string(c.bar) == "Strength_Scroll" ? "Frame3" : "Frame4";
    EXPECT_EQ(Child<QGroupBox>(editor, frame)->title(), c.caption);
    Click(editor, "cmdOK");
    const WrestlerRecord& after = world.doc().Wrestler(1);
    EXPECT_EQ(std::string(c.bar) == "Strength_Scroll" ? after.Strength : after.Charisma,
              c.expected);
}

// The bar runs from 1 to 10. Six steps right from 1 give 7, and nine steps left from 5 stop at 1.
// A stored "15" shows as 10 but stays "15" if untouched; one step left moves from the shown 10, so
// "9" is stored and not "14". Text that is not a number shows as 1 and is kept in the same way.
INSTANTIATE_TEST_SUITE_P(Cases, Bars,
                         ::testing::Values(BarCase{"StrengthToSeven", "Strength_Scroll", "1",
                                                   std::vector<Qt::Key>(6, Qt::Key_Right),
                                                   QStringLiteral("Strength (7)"), "7"},
                                           BarCase{"CharismaToTheEnd",
                                                   "Charisma_Scroll",
                                                   "3",
                                                   {Qt::Key_End},
                                                   QStringLiteral("Charisma (10)"),
                                                   "10"},
                                           BarCase{"PastTheStart", "Strength_Scroll", "5",
                                                   std::vector<Qt::Key>(9, Qt::Key_Left),
                                                   QStringLiteral("Strength (1)"), "1"},
                                           BarCase{"OutOfRangeUntouched",
                                                   "Strength_Scroll",
                                                   "15",
                                                   {},
                                                   QStringLiteral("Strength (10)"),
                                                   "15"},
                                           BarCase{"NotANumberUntouched",
                                                   "Charisma_Scroll",
                                                   "abc",
                                                   {},
                                                   QStringLiteral("Charisma (1)"),
                                                   "abc"},
                                           BarCase{"OutOfRangeMoved",
                                                   "Strength_Scroll",
                                                   "15",
                                                   {Qt::Key_Left},
                                                   QStringLiteral("Strength (9)"),
                                                   "9"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening a record and pressing Ok without touching anything writes back
// exactly what was stored, whatever the controls can show.
struct OddStored {
    const char* name;
    // A pointer to member lets the one test body put an odd value into whichever field the case
    // names.
    std::string WrestlerRecord::*field;
    std::string value;
    friend void PrintTo(const OddStored& c, std::ostream* os) { *os << c.name; }
};

class UntouchedOk : public WrestlerEditorTest, public ::testing::WithParamInterface<OddStored> {};

TEST_P(UntouchedOk, WritesBackWhatWasStored) {
    const RecordId id = world.AddWrestler("Al");
    WrestlerRecord odd = world.doc().Wrestler(1);
    // The dot binds more tightly than the pointer-to-member operator, so this reads the field
    // pointer from the parameter first and then applies it to odd.
    odd.*GetParam().field = GetParam().value;
    ASSERT_TRUE(world.model.Update<WrestlerRecord>(id, world.doc().Wrestler(1), odd).ok());
    world.MarkSaved();
    // The list is searched by the record's own name, converted for display, because in one case
    // the odd value is the name itself and "Al" would no longer be found.
    frmWrestler* editor = EditWrestler(world.codec.ToDisplay(odd.Name));
    Click(editor, "cmdOK");
    EXPECT_EQ(WrestlerEditor(), nullptr);
    EXPECT_EQ(world.doc().Wrestler(1), odd);
}

// Each value is one its control cannot show as it stands, or one that a conversion on the way
// could alter: entries the combo boxes do not offer, numbers beyond the bars, spaces around a
// count, single bytes above 0x7F, and an ampersand, which Qt can take for a shortcut mark in some
// texts.
INSTANTIATE_TEST_SUITE_P(
    Values, UntouchedOk,
    ::testing::Values(
        OddStored{"AlignNotOffered", &WrestlerRecord::Align, "Tweener"},
        OddStored{"ManagerNotOffered", &WrestlerRecord::Manager, "Jimmy Hart"},
        OddStored{"TitleNotOffered", &WrestlerRecord::Title, "Lost Belt"},
        OddStored{"TypeNotOffered", &WrestlerRecord::Type, "Brawler"},
        OddStored{"StrengthAboveTen", &WrestlerRecord::Strength, "15"},
        OddStored{"StrengthZero", &WrestlerRecord::Strength, "0"},
        OddStored{"CharismaNotANumber", &WrestlerRecord::Charisma, "high"},
        OddStored{"WinsNotANumber", &WrestlerRecord::Wins, "lots"},
        OddStored{"WinsWithSpaces", &WrestlerRecord::Wins, " 7 "},
        OddStored{"EmptyHeight", &WrestlerRecord::Height, ""},
        OddStored{"EightBitIntro", &WrestlerRecord::Intro, "Andr\xE9 \x93the Giant\x94 arrives."},
        OddStored{"MoveListPath", &WrestlerRecord::MoveListPath, "/home/fed/Caf\xE9/power.tbm"},
        OddStored{"NameWithAmpersand", &WrestlerRecord::Name, "Rock & Roll"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a user types that a federation file cannot hold is refused at Ok,
// naming the field, with the editor kept open and the record unchanged.
struct Refusal {
    const char* name;
    const char* box;
    // A QString, because several cases type characters that have no place in the file's
    // single-byte text.
    QString typed;
    QString message;
    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

class Refusals : public WrestlerEditorTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, KeepTheEditorOpenAndTheRecordAsItWas) {
    world.AddWrestler("Al");
    const WrestlerRecord before = world.doc().Wrestler(1);
    frmWrestler* editor = EditWrestler(QStringLiteral("Al"));
    TypeInto(editor, GetParam().box, GetParam().typed);
    // Queues the one answer the refusal will need, before the click that brings up the message.
    world.messages.answers = {MessageAnswer::Ok};
    Click(editor, "cmdOK");
    // Stops here if there was no message, as the next lines read the first recorded call.
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text, GetParam().message);
    EXPECT_EQ(world.messages.calls[0].icon, MessageIcon::Exclamation);
    // The same pointer as before, so the editor was kept and not closed and opened again, which
    // would have lost what the user typed.
    EXPECT_EQ(WrestlerEditor(), editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(world.doc().Wrestler(1), before);
}

// The shared end of the quote messages; each case puts the label of its field in front.
const QString kQuote = QStringLiteral(
    " holds a double quote (\"), which a federation file cannot store. Please remove it.");
// The cases type "-1" and "32768", the values just outside each end of this range.
const QString kWins = QStringLiteral("Wins must be a whole number from 0 to 32767.");

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        Refusal{"QuoteInTheName", "txtName", QStringLiteral("Al \"The Hammer\""),
                QStringLiteral("Name") + kQuote},
        Refusal{"QuoteInAComboBox", "cmbManager", QStringLiteral("\"Jimmy\""),
                QStringLiteral("Manager") + kQuote},
        Refusal{"CharacterTheFileCannotHold", "txtTown", QStringLiteral("\u0141\u00F3d\u017A"),
                QStringLiteral("Hometown holds \"\u0141\" (U+0141 LATIN CAPITAL LETTER L WITH "
                               "STROKE) and \"\u017A\" (U+017A LATIN SMALL LETTER Z WITH ACUTE), "
                               "which a federation file cannot store. Please remove them.")},
        // Every character it cannot hold in one message, a few by name.
        Refusal{"SeveralCharactersTheFileCannotHold", "txtName",
                QStringLiteral("Nguy\u1EC5n V\u0103n \u0110\u1EE9c"),
                QStringLiteral("Name holds \"\u1EC5\" (U+1EC5 LATIN SMALL LETTER E WITH CIRCUMFLEX "
                               "AND TILDE), \"\u0103\" (U+0103 LATIN SMALL LETTER A WITH BREVE), "
                               "\"\u0110\" (U+0110 LATIN CAPITAL LETTER D WITH STROKE) and "
                               "\"\u1EE9\" (U+1EE9 LATIN SMALL LETTER U WITH HORN AND ACUTE), "
                               "which a federation file cannot store. Please remove them.")},
        Refusal{"ManyCharactersTheFileCannotHold", "txtTown",
                QStringLiteral("\u0141\u0143\u015A\u0141\u0179\u017B\u0106"),
                QStringLiteral("Hometown holds \"\u0141\" (U+0141 LATIN CAPITAL LETTER L WITH "
                               "STROKE), \"\u0143\" (U+0143 LATIN CAPITAL LETTER N WITH ACUTE), "
                               "\"\u015A\" (U+015A LATIN CAPITAL LETTER S WITH ACUTE) and 3 more, "
                               "which a federation file cannot store. Please remove them.")},
        Refusal{"LoneCombiningMark", "txtName", QStringLiteral("Q\u0303uinn"),
                QStringLiteral("Name holds U+0303 COMBINING TILDE, which a federation file "
                               "cannot store. Please remove it.")},
        Refusal{"WinsNotANumber", "txtWins", QStringLiteral("lots"), kWins},
        Refusal{"WinsNegative", "txtWins", QStringLiteral("-1"), kWins},
        Refusal{"WinsTooMany", "txtWins", QStringLiteral("32768"), kWins},
        Refusal{"LossesFraction", "txtLosses", QStringLiteral("1.5"),
                QStringLiteral("Losses must be a whole number from 0 to 32767.")}),
    [](const auto& info) { return std::string(info.param.name); });

// Wins and losses typed in any script's digits are stored as that number.
TEST_F(WrestlerEditorTest, CountsInAnyScriptsDigitsAreStoredAsThatNumber) {
    // Pairs of typed text and the plain digits expected in the record. The last mixes three
    // scripts in one number: an ordinary 1, a full-width 2 and an Arabic-Indic 3 give "123".
    const std::pair<QString, std::string> cases[] = {
        {QStringLiteral("\uFF14\uFF15"), "45"},  // full-width
        {QStringLiteral("\u0664\u0665"), "45"},  // Arabic-Indic
        {QStringLiteral("\u06F4\u06F5"), "45"},  // Eastern Arabic-Indic
        {QStringLiteral("\u096A\u096B"), "45"},  // Devanagari
        {QStringLiteral("\u09EA\u09EB"), "45"},  // Bengali
        {QStringLiteral("1\uFF12\u0663"), "123"},
    };
    world.AddWrestler("Al");
    for (const auto& [typed, stored] : cases) {
        // The editor is closed by Ok in each round and opened again here, from the list that is
        // still showing.
        frmWrestler* editor = EditWrestler(QStringLiteral("Al"));
        TypeInto(editor, "txtWins", typed);
        TypeInto(editor, "txtLosses", typed);
        Click(editor, "cmdOK");
        EXPECT_TRUE(world.messages.calls.empty()) << typed.toStdString();
        EXPECT_EQ(world.doc().Wrestler(1).Wins, stored) << typed.toStdString();
        EXPECT_EQ(world.doc().Wrestler(1).Losses, stored) << typed.toStdString();
        // Keeps an unexpected message in one case from failing the cases after it as well.
        world.messages.calls.clear();
    }
}

// An accent typed as a combining mark after its letter, as some keyboards
// and input methods give it, is stored as the one letter the file holds.
TEST_F(WrestlerEditorTest, AccentsTypedAsTwoCharactersAreStored) {
    world.AddWrestler("Al");
    frmWrestler* editor = EditWrestler(QStringLiteral("Al"));
    // The letter e followed by U+0301 has a single-character form, which the file holds as the one
    // byte \xE9. This is the counterpart of the refused "Q" with a tilde, for which no such form
    // exists.
    TypeInto(editor, "txtName", QStringLiteral("Jose\u0301"));
    TypeInto(editor, "txtTown", QStringLiteral("Malmo\u0308"));
    Click(editor, "cmdOK");
    EXPECT_TRUE(world.messages.calls.empty());
    EXPECT_EQ(world.doc().Wrestler(1).Name, "Jos\xE9");
    EXPECT_EQ(world.doc().Wrestler(1).Town, "Malm\xF6");
}

// The counts must be whole numbers, but these two boxes accept words and must bring up no
// conversion or change of them.
TEST_F(WrestlerEditorTest, HeightAndWeightAreFreeText) {
    world.AddWrestler("Al");
    frmWrestler* editor = EditWrestler(QStringLiteral("Al"));
    TypeInto(editor, "txtHeight", QStringLiteral("six foot five"));
    TypeInto(editor, "txtWeight", QStringLiteral("heavy"));
    Click(editor, "cmdOK");
    EXPECT_EQ(world.doc().Wrestler(1).Height, "six foot five");
    EXPECT_EQ(world.doc().Wrestler(1).Weight, "heavy");
}

TEST_F(WrestlerEditorTest, NoTextBoxCutsWhatIsPasted) {
    world.AddWrestler("Al");
    frmWrestler* editor = EditWrestler(QStringLiteral("Al"));
    // More than the 32767 characters a QLineEdit allows by default, so the paste would be cut
    // unless the editor raises that limit.
    QApplication::clipboard()->setText(QString(70000, QLatin1Char('i')));
    auto* intro = Child<QLineEdit>(editor, "txtIntro");
    intro->setFocus();
    // Selecting everything first makes the paste replace the existing intro, so the stored text is
    // exactly the pasted one.
    QTest::keyClick(intro, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(intro, Qt::Key_V, Qt::ControlModifier);
    Click(editor, "cmdOK");
    EXPECT_EQ(world.doc().Wrestler(1).Intro, std::string(70000, 'i'));
}

// Only the federation's 32767 wrestlers fit; the next one is refused, also
// by an editor opened while there was room.
TEST_F(WrestlerEditorTest, The32768thWrestlerIsRefused) {
    // The count in this text has to match the number of lines added by the loop below, 32766,
    // which is one less than kMaxCount. That leaves room for one more wrestler when the editor
    // opens.
    std::string file =
        "1\r\n\"F\",\"I\",\"O\",\"W\",\"0\",\"0\",\"0\",\"0\",\"b\",\"w\"\r\n32766\r\n";
    const std::string line =
        "\"W\",\"T\",\"Face\",\"I\",\"None\",\"D\",\"\",\"None\",\"None\",\"Pin\",\"6\",\"2\","
        "\"0\",\"0\",\"1\",\"1\"\r\n";
    for (int i = 0; i < kMaxCount - 1; ++i) {
        file += line;
    }
    // Closes the file with a count of zero for the section after the wrestlers.
    file += "0\r\n";
    WriteFile(world.dir.File("full.tbf"), file);
    ASSERT_TRUE(world.model.Open(world.dir.File("full.tbf")).ok());
    frmWrestler* editor = AddWrestlerEditor();
    // Takes the last free place, making 32767, so the limit has to be checked when Ok is pressed
    // and not only when the editor opens.
    world.AddWrestler("Last");  // the table fills while the editor is open
    world.messages.answers = {MessageAnswer::Ok};
    Click(editor, "cmdOK");
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text,
              "The wrestler was not stored: the federation already holds 32767 wrestlers, the "
              "most it can hold.");
    EXPECT_EQ(world.doc().WrestlerCount(), kMaxCount);
    // The refused wrestler is still on the screen, so what was entered is not lost with the
    // refusal.
    EXPECT_EQ(WrestlerEditor(), editor);
}

// Browse reads the chosen list's style through the one move list reader;
// anything it cannot use is reported and changes nothing.
struct BrowseCase {
    const char* name;
    // May include a folder of its own, and is raw bytes and not a QString, as one folder name is
    // not valid UTF-8.
    std::optional<std::string> file;  // in the temporary folder; nothing = cancelled
    QString message;                  // empty when none; @PATH@ is the chosen path
    // Whether the record should point to the chosen file after Ok, or keep the default list and an
    // empty path.
    bool attached;
    friend void PrintTo(const BrowseCase& c, std::ostream* os) { *os << c.name; }
};

class Browsing : public WrestlerEditorTest, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(Browsing, AttachesOnlyAUsableMoveList) {
    const BrowseCase& c = GetParam();
    // The first line of a move list is its style and the moves follow. The second file has a style
    // and no moves, which still counts as usable.
    WriteFile(world.dir.File("power.tbm"), "Power Brawler\r\n#A hits #R\r\n");
    WriteFile(world.dir.File("empty.tbm"), "Nothing\r\n\r\n");
    // Folders named in Latin, Cyrillic and Chinese letters, and one whose
    // name is not UTF-8 at all.
    for (const char* folder : {"Caf\xC3\xA9", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xE7\x8E\x8B",
                               "bad\xFF"
                               "dir"}) {
        std::filesystem::create_directory(world.dir.File(folder));
        WriteFile(world.dir.File(folder) + "/flyer.tbm", "High Flyer\r\n#A flies\r\n");
    }
    // A folder whose name ends like a move list, so the name alone cannot tell it from a file and
    // the reader has to report it.
    std::filesystem::create_directory(world.dir.File("folder.tbm"));
    world.AddWrestler("Al");
    frmWrestler* editor = EditWrestler(QStringLiteral("Al"));
    // An empty optional as the answer stands for a user who cancels the dialog.
    world.dialogs.answers = {c.file ? testing::DialogAnswer(world.dir.File(*c.file))
                                    : testing::DialogAnswer(std::nullopt)};
    // An answer is queued only when a message is due, because the check at the end expects every
    // queued answer to have been used.
    if (!c.message.isEmpty()) {
        world.messages.answers = {MessageAnswer::Ok};
    }
    Click(editor, "cmdBrowse");

    ASSERT_EQ(world.dialogs.calls.size(), 1u);
    const testing::DialogCall& asked = world.dialogs.calls[0];
    EXPECT_FALSE(asked.save);
    EXPECT_EQ(asked.request.title, "Select Movelist...");
    EXPECT_EQ(asked.request.filter, kMoveListFilter);
    // The document has not been saved to a file here, yet the dialog is expected to start in the
    // temporary folder of the test.
    EXPECT_EQ(asked.request.initialFolder, world.dir.path());
    EXPECT_TRUE(asked.overShownWindow);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(world.messages.calls.empty());
    } else {
        ASSERT_EQ(world.messages.calls.size(), 1u);
        // Copied because replace changes the string in place and the test parameter is const.
        QString message = c.message;
        EXPECT_EQ(world.messages.calls[0].text,
                  message.replace(QStringLiteral("@PATH@"), world.Path(c.file.value_or(""))));
    }
    Click(editor, "cmdOK");
    const WrestlerRecord& stored = world.doc().Wrestler(1);
    if (c.attached) {
        EXPECT_NE(stored.MoveList, "Default");
        // The stored path is turned back into a system path before the comparison, so the check
        // covers the round trip and not the form in which the path is kept. That matters for the
        // folders with letters outside ASCII.
        EXPECT_EQ(SystemMoveListPath(stored.MoveListPath), world.dir.File(*c.file));
    } else {
        // After a cancel or a failed read, Ok must store the wrestler without any trace of the
        // attempted choice.
        EXPECT_EQ(stored.MoveList, "Default");
        EXPECT_EQ(stored.MoveListPath, "");
    }
    world.ExpectAllAnswered();
}

// The folder names cover two-byte and three-byte UTF-8 letters and a byte that is not UTF-8 at
// all. That last literal is split after \xFF because the following d is a hexadecimal digit and
// would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Browsing,
    ::testing::Values(
        BrowseCase{"Cancelled", std::nullopt, QString(), false},
        BrowseCase{"Usable", "power.tbm", QString(), true},
        BrowseCase{"InAFolderWithAnAccent", "Caf\xC3\xA9/flyer.tbm", QString(), true},
        BrowseCase{"InACyrillicFolder", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD/flyer.tbm", QString(),
                   true},
        BrowseCase{"InAChineseFolder", "\xE7\x8E\x8B/flyer.tbm", QString(), true},
        BrowseCase{"InAFolderNotUtf8",
                   "bad\xFF"
                   "dir/flyer.tbm",
                   QString(), true},
        // Only its style: a list all the same, to be filled later.
        BrowseCase{"WithoutMoves", "empty.tbm", QString(), true},
        BrowseCase{"AFolder", "folder.tbm",
                   QStringLiteral("The move list @PATH@ cannot be read: it is a folder, not a "
                                  "file."),
                   false},
        BrowseCase{"Missing", "gone.tbm",
                   QStringLiteral("The move list @PATH@ cannot be read: No such file or "
                                  "directory."),
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// A list an editor saved as UTF-8, with its byte-order mark: Browse shows
// and stores its style in the 8-bit set, and never the mark.
TEST_F(WrestlerEditorTest, BrowseShowsAUtf8ListsStyleWithoutTheMark) {
    WriteFile(world.dir.File("b\xC3\xB6m.tbm"),
              "\xEF\xBB\xBF"
              "B\xC3\xB6m Style\r\n#A h\xC3\xA4mmers #R\r\n");
    world.AddWrestler("Al");
    frmWrestler* editor = EditWrestler(QStringLiteral("Al"));
    world.dialogs.answers = {testing::DialogAnswer(world.dir.File("b\xC3\xB6m.tbm"))};
    Click(editor, "cmdBrowse");
    EXPECT_EQ(TextOf(editor, "txtMoveList"), QStringLiteral("B\u00F6m Style"));
    Click(editor, "cmdOK");
    EXPECT_EQ(world.doc().Wrestler(1).MoveList, "B\xF6m Style");
    world.ExpectAllAnswered();
}

TEST_F(WrestlerEditorTest, TabGoesThroughTheFormAndNamedBoxesSelectTheirText) {
    world.AddWrestler("Al");
    frmWrestler* editor = EditWrestler(QStringLiteral("Al"));
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(editor, "txtName"));
    const std::vector<const char*> order = {
        "txtName",     "txtTown",   "cmbAlign",        "txtIntro",        "cmbManager",
        "txtMoveList", "cmdBrowse", "cmbTitle",        "txtFinisher",     "cmbType",
        "txtHeight",   "txtWeight", "Strength_Scroll", "Charisma_Scroll", "txtWins",
        "txtLosses",   "cmdOK",     "cmdCancel"};
    for (size_t k = 1; k < order.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // A combo box takes the focus in its line edit.
        if (focused && focused->parentWidget() &&
            qobject_cast<QComboBox*>(focused->parentWidget())) {
            focused = focused->parentWidget();
        }
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName().toStdString(), order[k]);
        QApplication::processEvents();
        if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
            const bool selects = std::string(order[k]) != "txtFinisher";
            EXPECT_EQ(edit->selectedText() == edit->text(), selects) << order[k];
        }
    }
}

}  // namespace
}  // namespace tarrowby
