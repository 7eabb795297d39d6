#include "gui/match/frm_one_on_one.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "core/document/federation_file.h"
#include "core/movelists/move_list_path.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/desktop_font.h"
#include "window_test.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::DeleteClosedWindows;
using ::tarrowby::testing::Fixture;
using ::tarrowby::testing::Items;
using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::World;
using ::tarrowby::testing::WriteFile;

class MatchCardTest : public ::testing::Test {
  protected:
    World world;
    frmMain& main{world.program.MainWindow()};

    // A match reads its wrestlers' move lists from disk, so both files have to be there before Ok
    // is pressed.
    void SetUp() override {
        for (const char* list : {"power.tbm", "flyer.tbm"}) {
            WriteFile(world.dir.File(list), Fixture(list));
        }
    }

    // Attaches the list by its full path and does not need the file to be there, which lets a test
    // give a wrestler a missing list.
    void AddWrestler(const std::string& name, const std::string& list = "power.tbm") {
        world.AddWrestler(name, world.dir.File(list));
    }

    frmOneOnOne* Card() { return main.findChild<frmOneOnOne*>(QStringLiteral("frmOneOnOne")); }

    // Null when the booking is refused. With a card already open, the action brings that one
    // forward and the same pointer comes back.
    frmOneOnOne* BookCard() {
        main.findChild<QAction*>(QStringLiteral("mnuFed_BookCard"))->trigger();
        return Card();
    }

    template <class W>
    W* In(frmOneOnOne* card, const char* name) {
        return Child<W>(card, name);
    }

    // Once a match has been played the card is closed and deleted here, so the caller's pointer is
    // dead; when Ok is refused the card stays and the pointer holds.
    void ClickOk(frmOneOnOne* card) {
        In<QPushButton>(card, "Command1")->click();
        DeleteClosedWindows();
    }
};

TEST_F(MatchCardTest, BelowTwoWrestlersEveryWayInSaysSo) {
    AddWrestler("Only");
    auto* list = main.findChild<QListWidget*>(QStringLiteral("lstFed"));
    // Book Card has to be the current entry for the main window's button to book, which is the
    // second way in.
    list->setCurrentItem(list->findItems(QStringLiteral("Book Card"), Qt::MatchExactly)[0]);
    world.messages.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    EXPECT_EQ(BookCard(), nullptr);
    main.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    ASSERT_EQ(world.messages.calls.size(), 2u);
    for (const testing::MessageCall& call : world.messages.calls) {
        EXPECT_EQ(call.text, "Not Enough Wrestlers!!");
        EXPECT_EQ(call.title, "Tarrowby Message");
        EXPECT_EQ(call.buttons, MessageButtons::Ok);
        EXPECT_EQ(call.icon, MessageIcon::Information);
    }
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(MatchCardTest, OpensWithTheFirstTwoWrestlers45MovesAndRandom) {
    AddWrestler("A");
    AddWrestler("B");
    AddWrestler("C");
    frmOneOnOne* card = BookCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    // Not modal, so the roster can be edited while the card is open, which the roster tests
    // further down depend on.
    EXPECT_FALSE(card->isModal());
    EXPECT_EQ(Items(In<QComboBox>(card, "cmbWres1")), QStringList({"A", "B", "C"}));
    EXPECT_EQ(In<QComboBox>(card, "cmbWres1")->currentText(), "A");
    EXPECT_EQ(In<QComboBox>(card, "cmbWres2")->currentText(), "B");
    EXPECT_EQ(In<QLineEdit>(card, "txtMoves")->text(), "45");
    EXPECT_EQ(Items(In<QComboBox>(card, "cmbWinner")),
              QStringList({"Random", "Wrestler 1", "Wrestler 2"}));
    EXPECT_EQ(In<QComboBox>(card, "cmbWinner")->currentText(), "Random");
    EXPECT_EQ(Items(In<QComboBox>(card, "cmbEnding")),
              QStringList({"Double DQ", "DQ", "Finisher In Ring"}));
    EXPECT_EQ(In<QComboBox>(card, "cmbEnding")->currentText(), "Finisher In Ring");
    EXPECT_EQ(In<QGroupBox>(card, "fraOptions")->title(), "Match Options");
    QLabel* vs = In<QLabel>(card, "lblVS");
    EXPECT_EQ(vs->text(), "VS");
    EXPECT_TRUE(vs->font().bold());
    EXPECT_DOUBLE_EQ(vs->font().pointSizeF(), DesktopPoints(12));  // 12 on an 8.25 pt desktop
    // Being the default button is what lets Enter press Ok from the boxes.
    EXPECT_TRUE(In<QPushButton>(card, "Command1")->isDefault());
    EXPECT_EQ(In<QPushButton>(card, "Command2")->text(), "&Cancel");

    BookCard();  // a second Book Card brings the same card forward
    EXPECT_EQ(main.findChildren<frmOneOnOne*>().size(), 1);
}

struct BadCard {
    const char* name;
    const char* wrestler1;
    const char* winner;
    const char* moves;
    QString message;
    friend void PrintTo(const BadCard& c, std::ostream* os) { *os << c.name; }
};

class MatchCardChecks : public MatchCardTest, public ::testing::WithParamInterface<BadCard> {};

TEST_P(MatchCardChecks, StartNoMatchAndKeepTheCardOpen) {
    AddWrestler("A");
    AddWrestler("B");
    // Adding wrestlers changes the document. Marking it saved here makes the last check speak for
    // the Ok press alone.
    world.MarkSaved();
    frmOneOnOne* card = BookCard();
    In<QComboBox>(card, "cmbWres1")->setEditText(QString::fromUtf8(GetParam().wrestler1));
    In<QComboBox>(card, "cmbWinner")->setEditText(QString::fromUtf8(GetParam().winner));
    In<QLineEdit>(card, "txtMoves")->setText(QString::fromUtf8(GetParam().moves));
    world.messages.answers = {MessageAnswer::Ok};
    ClickOk(card);
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text, GetParam().message);
    EXPECT_EQ(world.messages.calls[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(Card(), card);
    EXPECT_TRUE(card->isVisible());
    // No draw means that the card was refused before a match began, not stopped in the middle of
    // one.
    EXPECT_EQ(world.random.drawn, 0);
    EXPECT_FALSE(std::filesystem::exists(world.dir.File("match.html")));
    EXPECT_FALSE(world.model.Modified());
}

const QString kMovesMessage =
    QStringLiteral("The number of moves must be a whole number from 1 to 32767.");

// Each case leaves the other boxes valid, so the message can come from one place. 0 and 32768 are
// the nearest numbers outside 1 to 32767; 4.5 is not rounded, and an empty box does not fall back
// to 45. The wrestler a is refused though A is on the roster: names are matched by case.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchCardChecks,
    ::testing::Values(
        BadCard{"UnknownWrestler", "Nobody", "Random", "45",
                QStringLiteral("Wrestler 1 \"Nobody\" is not on the roster. Please pick a "
                               "wrestler from the list.")},
        BadCard{"WrongCase", "a", "Random", "45",
                QStringLiteral("Wrestler 1 \"a\" is not on the roster. Please pick a wrestler "
                               "from the list.")},
        BadCard{"UnknownWinner", "A", "Wrestler 3", "45",
                QStringLiteral("The winner must be Random, Wrestler 1 or Wrestler 2.")},
        BadCard{"ZeroMoves", "A", "Random", "0", kMovesMessage},
        BadCard{"TooManyMoves", "A", "Random", "32768", kMovesMessage},
        BadCard{"NotANumber", "A", "Random", "lots", kMovesMessage},
        BadCard{"Fraction", "A", "Random", "4.5", kMovesMessage},
        BadCard{"Empty", "A", "Random", "", kMovesMessage}),
    [](const auto& info) { return std::string(info.param.name); });

// What the user types into the card's boxes is taken exactly as typed.
struct TypedCard {
    const char* name;
    const char* wrestler1;
    const char* winner;
    QString message;    // the first message shown
    Position winnerAt;  // 0 when no match is played
    friend void PrintTo(const TypedCard& c, std::ostream* os) { *os << c.name; }
};

class TypingIntoTheCard : public MatchCardTest, public ::testing::WithParamInterface<TypedCard> {
  protected:
    // Types into a box as a user does: select what is there, type over it.
    static void TypeInto(QWidget* box, const char* text) {
        QWidget* edit = box->focusProxy() ? box->focusProxy() : box;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // Sent one character at a time, so a completer would get its chance to finish the word
        // after each key.
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
};

// The four wrestlers take places 1 to 4: Alan, Al, AL, Bob. Box 2 is set to Bob because it would
// open on Al, and wrestler 1 is typed last so that Enter follows straight on from the typing,
// before the box has lost the focus.
TEST_P(TypingIntoTheCard, BooksExactlyWhatWasTyped) {
    const TypedCard& c = GetParam();
    AddWrestler("Alan");  // begins with what is typed: never completed to
    AddWrestler("Al");
    AddWrestler("AL");
    AddWrestler("Bob");
    world.MarkSaved();
    frmOneOnOne* card = BookCard();
    QComboBox* wres1 = In<QComboBox>(card, "cmbWres1");
    TypeInto(In<QComboBox>(card, "cmbWres2"), "Bob");
    TypeInto(In<QLineEdit>(card, "txtMoves"), "1");
    TypeInto(In<QComboBox>(card, "cmbWinner"), c.winner);
    TypeInto(wres1, c.wrestler1);
    // A match of one move takes two draws, and a Random winner one more. With each draw at 0.0
    // Random comes out as wrestler 1, so AL wins at place 3. A refused card gets no draws.
    if (c.winnerAt != 0) {
        world.random.draws = {0.0, 0.0};
        if (std::string(c.winner) == "Random") {
            world.random.draws.push_back(0.0);
        }
    }
    world.messages.answers = {MessageAnswer::Ok};
    QTest::keyClick(wres1->lineEdit(), Qt::Key_Return);  // Enter presses Ok
    DeleteClosedWindows();
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text, c.message);
    // Looking at all four shows that the win went to the wrestler typed and not to one with a
    // similar name; a winnerAt of 0 matches no place, so nobody has won.
    for (Position p = 1; p <= 4; ++p) {
        EXPECT_EQ(world.doc().Wrestler(p).Wins, p == c.winnerAt ? "1" : "0") << p;
    }
    EXPECT_EQ(world.model.Modified(), c.winnerAt != 0);
    world.ExpectAllAnswered();
}

const QString kNotAl =
    QStringLiteral("Wrestler 1 \"al\" is not on the roster. Please pick a wrestler from the list.");
const QString kWinnerChoices =
    QStringLiteral("The winner must be Random, Wrestler 1 or Wrestler 2.");

// AL and Al differ by case alone and each is found at its own place, 3 and 2, while al finds
// neither. Ala begins Alan and is not completed to it. Wrestler 2 as the winner is box 2, Bob, so
// the win is at place 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypingIntoTheCard,
    ::testing::Values(TypedCard{"UpperCaseName", "AL", "Random", "Match Complete!!!", 3},
                      TypedCard{"ExactName", "Al", "Random", "Match Complete!!!", 2},
                      TypedCard{"NameInTheWrongCase", "al", "Random", kNotAl, 0},
                      TypedCard{"PartOfAName", "Ala", "Random",
                                QStringLiteral("Wrestler 1 \"Ala\" is not on the roster. Please "
                                               "pick a wrestler from the list."),
                                0},
                      TypedCard{"WinnerTyped", "Al", "Wrestler 2", "Match Complete!!!", 4},
                      TypedCard{"WinnerInTheWrongCase", "Al", "random", kWinnerChoices, 0},
                      TypedCard{"WinnerCutShort", "Al", "Wrestler", kWinnerChoices, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A number typed in any script's digits (full-width from a Japanese input
// method, Arabic-Indic, Devanagari, ...) is taken as that number.
struct ScriptMoves {
    const char* name;
    QString typed;
    QString shown;  // what the box then holds
    bool played;    // one move; else refused as zero
    friend void PrintTo(const ScriptMoves& c, std::ostream* os) { *os << c.name; }
};

class MovesInAnyScript : public MatchCardTest, public ::testing::WithParamInterface<ScriptMoves> {};

TEST_P(MovesInAnyScript, AreTakenAsThatNumber) {
    AddWrestler("A");
    AddWrestler("B");
    world.MarkSaved();
    frmOneOnOne* card = BookCard();
    QLineEdit* moves = In<QLineEdit>(card, "txtMoves");
    moves->setFocus();
    QTest::keyClick(moves, Qt::Key_A, Qt::ControlModifier);
    // Each character as an input method commits it: one key event, a
    // surrogate pair whole.
    for (char32_t ch : GetParam().typed.toUcs4()) {
        // Key_unknown, since these characters have no key of their own: the box goes by the
        // event's text.
        QTest::sendKeyEvent(QTest::Click, moves, Qt::Key_unknown, QString::fromUcs4(&ch, 1),
                            Qt::NoModifier);
    }
    // Read before Ok is pressed: the digits are turned into ASCII as they arrive, not when the
    // card is checked.
    EXPECT_EQ(moves->text(), GetParam().shown);
    In<QComboBox>(card, "cmbWinner")->setCurrentText(QStringLiteral("Wrestler 1"));
    if (GetParam().played) {
        world.random.draws = {0.0, 0.0};
    }
    world.messages.answers = {MessageAnswer::Ok};
    QTest::keyClick(moves, Qt::Key_Return);
    DeleteClosedWindows();
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text,
              GetParam().played ? QStringLiteral("Match Complete!!!") : kMovesMessage);
    EXPECT_EQ(world.doc().Wrestler(1).Wins, GetParam().played ? "1" : "0");
    world.ExpectAllAnswered();
}

// Mixed input gives 001, and leading zeros still make 1. The bold digit is U+1D7CF, two UTF-16
// units that become one character. U+00B9, superscript one, is not a decimal digit, so it stays in
// the box as typed and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovesInAnyScript,
    ::testing::Values(
        ScriptMoves{"Ascii", QStringLiteral("1"), QStringLiteral("1"), true},
        ScriptMoves{"FullWidth", QStringLiteral("\uFF11"), QStringLiteral("1"), true},
        ScriptMoves{"FullWidthZero", QStringLiteral("\uFF10"), QStringLiteral("0"), false},
        ScriptMoves{"ArabicIndic", QStringLiteral("\u0661"), QStringLiteral("1"), true},
        ScriptMoves{"Devanagari", QStringLiteral("\u0967"), QStringLiteral("1"), true},
        ScriptMoves{"Thai", QStringLiteral("\u0E51"), QStringLiteral("1"), true},
        ScriptMoves{"MixedWithAscii", QStringLiteral("0\uFF10\u0967"), QStringLiteral("001"), true},
        ScriptMoves{"MathematicalBold", QString::fromUtf8("\xF0\x9D\x9F\x8F"), QStringLiteral("1"),
                    true},
        ScriptMoves{"NotADigit", QStringLiteral("\u00B9"), QStringLiteral("\u00B9"), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A typed name is booked as typed, whatever the user does next: here Tab
// and a click on Ok, with a longer name that begins the same listed first.
// The match ending opens on the entry it shows, so the arrows move on from
// it and can come back to it.
TEST_F(MatchCardTest, TheEndingOpensOnFinisherInRing) {
    AddWrestler("A");
    AddWrestler("B");
    frmOneOnOne* card = BookCard();
    ASSERT_NE(card, nullptr);
    testing::Active(card);
    auto* ending = In<QComboBox>(card, "cmbEnding");
    for (int tabs = 0; tabs < 10 && !ending->isAncestorOf(QApplication::focusWidget()); ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_TRUE(ending->isAncestorOf(QApplication::focusWidget()));
    QStringList shown;
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        shown << ending->currentText();
    }
    EXPECT_EQ(shown,
              QStringList({"Finisher In Ring", "DQ", "Double DQ", "DQ", "Finisher In Ring"}));
}

// A typed name is booked as typed, whatever the user does next: here Tab
// and a click on Ok, with a longer name that begins the same listed first.
TEST_F(MatchCardTest, ATypedNameIsNeverCompleted) {
    AddWrestler("Alan");
    AddWrestler("Bob");
    AddWrestler("Al");
    frmOneOnOne* card = BookCard();
    // Focus goes to widgets of the active window, and the Tab below is sent to whatever has it, so
    // the card is made active first.
    testing::Active(card);
    QComboBox* wres1 = In<QComboBox>(card, "cmbWres1");
    wres1->setFocus();
    QTest::keyClick(wres1->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(wres1->lineEdit(), QStringLiteral("Al"));
    EXPECT_EQ(wres1->currentText(), "Al");
    // Leaving the box is the moment a completion could still be put in, so the text is checked
    // again after it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(wres1->currentText(), "Al");
    In<QLineEdit>(card, "txtMoves")->setText(QStringLiteral("1"));
    In<QComboBox>(card, "cmbWinner")->setCurrentText(QStringLiteral("Wrestler 1"));
    world.random.draws = {0.0, 0.0};
    world.messages.answers = {MessageAnswer::Ok};
    ClickOk(card);
    EXPECT_EQ(world.doc().Wrestler(3).Wins, "1");
    EXPECT_EQ(world.doc().Wrestler(1).Wins, "0");
    world.ExpectAllAnswered();
}

// The card open on Alpha against Bravo (with Cy on the roster too) while
// the roster changes elsewhere: each box keeps the wrestler chosen, under
// his name as it is now, and Ok books him.
struct RosterChange {
    const char* name;
    std::function<void(testing::World&)> change;
    QString wrestler1;
    QString wrestler2;
    QString message;  // Ok's first message
    friend void PrintTo(const RosterChange& c, std::ostream* os) { *os << c.name; }
};

class CardFollowsTheRoster : public MatchCardTest,
                             public ::testing::WithParamInterface<RosterChange> {};

TEST_P(CardFollowsTheRoster, KeepingTheChoiceWhereItStillExists) {
    AddWrestler("Alpha");
    AddWrestler("Bravo");
    AddWrestler("Cy");
    frmOneOnOne* card = BookCard();
    In<QLineEdit>(card, "txtMoves")->setText(QStringLiteral("1"));
    GetParam().change(world);
    EXPECT_EQ(In<QComboBox>(card, "cmbWres1")->currentText(), GetParam().wrestler1);
    EXPECT_EQ(In<QComboBox>(card, "cmbWres2")->currentText(), GetParam().wrestler2);
    const bool plays = GetParam().message == QStringLiteral("Match Complete!!!");
    if (plays) {
        world.random.draws = {0.0, 0.0, 0.0};  // wrestler 1 attacks and wins
    }
    world.messages.answers = {MessageAnswer::Ok};
    ClickOk(card);
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text, GetParam().message);
    if (plays) {
        const auto winner = world.doc().FindWrestlerByName(
            world.codec.ToStored(GetParam().wrestler1).value_or(std::string()));
        ASSERT_TRUE(winner.has_value());
        EXPECT_EQ(world.doc().Wrestler(*winner).Wins, "1");
    }
}

// Goes through the model, not the document, so that the open card hears of the change; Update
// takes the record as it was and as it should be. The name from has to be on the roster, as its
// place is dereferenced unchecked. A failed ASSERT ends this function but not the test that called
// it.
void Rename(testing::World& world, const std::string& from, const std::string& to) {
    const Position at = *world.doc().FindWrestlerByName(from);
    WrestlerRecord renamed = world.doc().Wrestler(at);
    renamed.Name = to;
    ASSERT_TRUE(
        world.model
            .Update<WrestlerRecord>(world.doc().WrestlerId(at), world.doc().Wrestler(at), renamed)
            .ok());
}

const QString kPlayed = QStringLiteral("Match Complete!!!");

// Cy is in neither box, so renaming or removing him leaves the card as it was. Removing Alpha
// moves Bravo from place 2 to 1, so a card that remembered places would go wrong there. WrestlerAt
// is called when the change runs, after the wrestlers have been added.
INSTANTIATE_TEST_SUITE_P(
    Changes, CardFollowsTheRoster,
    ::testing::Values(
        RosterChange{"ChosenRenamed", [](testing::World& w) { Rename(w, "Alpha", "Alpha Prime"); },
                     QStringLiteral("Alpha Prime"), QStringLiteral("Bravo"), kPlayed},
        RosterChange{"OtherRenamed", [](testing::World& w) { Rename(w, "Cy", "Cyrus"); },
                     QStringLiteral("Alpha"), QStringLiteral("Bravo"), kPlayed},
        RosterChange{"OneAdded", [](testing::World& w) { w.AddWrestler("Dee"); },
                     QStringLiteral("Alpha"), QStringLiteral("Bravo"), kPlayed},
        // Alpha, chosen in box 1, goes: his name stays, and nobody else is
        // picked in his place. Bravo in box 2 moves up a place.
        RosterChange{"ChosenRemoved",
                     [](testing::World& w) { w.model.Remove<WrestlerRecord>(w.WrestlerAt(1)); },
                     QStringLiteral("Alpha"), QStringLiteral("Bravo"),
                     QStringLiteral("Wrestler 1 \"Alpha\" is not on the roster. Please pick a "
                                    "wrestler from the list.")},
        RosterChange{"ALaterOneRemoved",
                     [](testing::World& w) { w.model.Remove<WrestlerRecord>(w.WrestlerAt(3)); },
                     QStringLiteral("Alpha"), QStringLiteral("Bravo"), kPlayed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchCardTest, ARenameThroughTheEditorReachesTheCard) {
    AddWrestler("Alpha");
    AddWrestler("Bravo");
    frmOneOnOne* card = BookCard();
    main.findChild<QAction*>(QStringLiteral("mnuFed_Wrestlers"))->trigger();
    auto* list = main.findChild<QAbstractItemView*>(QStringLiteral("List1"));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(list->model()->index(0, 0));  // Alpha
    main.findChild<QPushButton*>(QStringLiteral("cmdEdit"))->click();
    auto* name = main.findChild<QLineEdit*>(QStringLiteral("txtName"));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    // End drops any selection and puts the cursor last, so the typing is added to Alpha and does
    // not replace it.
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, QStringLiteral(" Prime"));
    main.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    DeleteClosedWindows();
    EXPECT_EQ(world.doc().Wrestler(1).Name, "Alpha Prime");
    EXPECT_EQ(In<QComboBox>(card, "cmbWres1")->currentText(), "Alpha Prime");
}

TEST_F(MatchCardTest, ATypedNameStaysWhileTheRosterChanges) {
    AddWrestler("Alpha");
    AddWrestler("Bravo");
    frmOneOnOne* card = BookCard();
    In<QComboBox>(card, "cmbWres1")->setEditText(QStringLiteral("Someone"));
    world.AddWrestler("Someone Else");
    EXPECT_EQ(In<QComboBox>(card, "cmbWres1")->currentText(), "Someone");

    // Typed over the entry picked, key by key: a rename of that entry
    // leaves what was typed.
    QComboBox* second = In<QComboBox>(card, "cmbWres2");
    ASSERT_EQ(second->currentText(), "Bravo");
    second->lineEdit()->setFocus();
    QTest::keyClick(second->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(second->lineEdit(), QStringLiteral("Charlie"));
    Rename(world, "Bravo", "Bravo Two");
    EXPECT_EQ(second->currentText(), "Charlie");
}

// The card finds wrestlers by the text in its boxes, and both boxes say Twin, so both lead to
// place 1.
TEST_F(MatchCardTest, TwoWrestlersOfOneNameResolveToTheFirst) {
    AddWrestler("Twin");
    AddWrestler("Twin", "flyer.tbm");
    frmOneOnOne* card = BookCard();
    In<QLineEdit>(card, "txtMoves")->setText(QStringLiteral("1"));
    world.random.draws = {0.0, 0.0, 0.0};
    world.messages.answers = {MessageAnswer::Ok};
    ClickOk(card);
    // The first Twin against himself: one win and one loss, the second untouched.
    EXPECT_EQ(world.doc().Wrestler(1).Wins, "1");
    EXPECT_EQ(world.doc().Wrestler(1).Losses, "1");
    EXPECT_EQ(world.doc().Wrestler(2).Wins, "0");
    EXPECT_EQ(world.doc().Wrestler(2).Losses, "0");
    world.ExpectAllAnswered();
}

TEST_F(MatchCardTest, AMatchThatCannotCompleteSaysWhyAndChangesNothing) {
    // SetUp writes no gone.tbm, so both lists are missing. With the draw at 0.0 the message names
    // A's.
    AddWrestler("A", "gone.tbm");
    AddWrestler("B", "gone.tbm");
    world.MarkSaved();
    frmOneOnOne* card = BookCard();
    world.random.draws = {0.0};
    world.messages.answers = {MessageAnswer::Ok};
    ClickOk(card);
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_TRUE(world.messages.calls[0].text.startsWith(
        "The match was not completed: \"A\"'s move list " + world.Path("gone.tbm")))
        << world.messages.calls[0].text.toStdString();
    EXPECT_EQ(world.messages.calls[0].title, "Tarrowby Message");
    EXPECT_EQ(world.messages.calls[0].icon, MessageIcon::Exclamation);
    // A match that fails halfway leaves no win or loss behind, and the card stays open for another
    // try.
    EXPECT_FALSE(world.model.Modified());
    EXPECT_EQ(Card(), card);
}

TEST_F(MatchCardTest, CancelClosesAndChangesNothing) {
    AddWrestler("A");
    AddWrestler("B");
    world.MarkSaved();
    frmOneOnOne* card = BookCard();
    In<QPushButton>(card, "Command2")->click();
    DeleteClosedWindows();
    EXPECT_EQ(Card(), nullptr);
    EXPECT_FALSE(world.model.Modified());
    EXPECT_EQ(world.random.drawn, 0);
}

TEST_F(MatchCardTest, NewClosesTheOpenCard) {
    AddWrestler("A");
    AddWrestler("B");
    // Marked saved so that New has no unsaved roster to deal with before it clears the document.
    world.MarkSaved();
    BookCard();
    main.findChild<QAction*>(QStringLiteral("mnuFile_New"))->trigger();
    DeleteClosedWindows();
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(MatchCardTest, ClosingTheMainWindowClosesEveryOtherWindow) {
    AddWrestler("A");
    AddWrestler("B");
    world.MarkSaved();
    // Shown first, or the check that it is not visible at the end would hold without Exit doing
    // anything.
    main.show();
    BookCard();
    world.dialogs.answers = {world.Path("power.tbm")};
    main.findChild<QAction*>(QStringLiteral("mnuDatabase_Moves"))->trigger();
    main.findChild<QAction*>(QStringLiteral("mnuHelp_About"))->trigger();
    main.findChild<QAction*>(QStringLiteral("mnuFile_Exit"))->trigger();
    DeleteClosedWindows();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(Card(), nullptr);
    // Closed windows can stay in this list while hidden, so each is asked whether it is visible.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
}

// Whatever its folder is named, a move list attached to a wrestler serves
// his matches.
class MoveListFolders : public MatchCardTest,
                        public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
};

TEST_P(MoveListFolders, AreFoundByTheMatch) {
    const auto& [name, storedPart] = GetParam();
    const std::string folder = world.dir.File(name);
    std::filesystem::create_directory(folder);
    // The one move in the list makes the report predictable: with all draws at 0.0 A attacks, and
    // #A hits #R comes out as A hits B.
    WriteFile(folder + "/power.tbm", "Power\r\n#A hits #R\r\n");
    const std::string stored = StoredMoveListPath(folder + "/power.tbm");
    EXPECT_NE(stored.find(storedPart), std::string::npos) << stored;  // what the file holds
    world.AddWrestler("A", stored);
    world.AddWrestler("B", stored);
    frmOneOnOne* card = BookCard();
    In<QLineEdit>(card, "txtMoves")->setText(QStringLiteral("1"));
    world.random.draws = {0.0, 0.0, 0.0};
    world.messages.answers = {MessageAnswer::Ok};
    ClickOk(card);
    EXPECT_EQ(world.messages.calls.at(0).text, "Match Complete!!!");
    EXPECT_NE(ReadFile(world.dir.File("match.html")).find("A hits B"), std::string::npos);
}

// The accented letter fits the document's 8-bit text and is stored as the byte E9. The Cyrillic
// and Chinese names do not, so the path becomes a file URL with percent escapes, E7 8E 8B turning
// into %E7%8E%8B. The last name is not valid UTF-8, and its byte is kept as %FF. That literal is
// split because d is a hex digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Names, MoveListFolders,
    ::testing::Values(std::pair{"Caf\xC3\xA9", "Caf\xE9/"},  // 8-bit in the document
                      std::pair{"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "file:///"},
                      std::pair{"\xE7\x8E\x8B", "/%E7%8E%8B/"},
                      std::pair{"bad\xFF"
                                "dir",
                                "/bad%FFdir/"}),
    [](const auto& info) {
        // Picked by position, so the order has to follow the values above. The folder names cannot
        // serve, as a test name may hold letters, digits and underscores.
        return std::string(std::array{"Latin", "Cyrillic", "Chinese", "NotUtf8"}[info.index]);
    });

// Open a federation file, book a match, read the report, save the result.
TEST_F(MatchCardTest, TheMainRoadEndToEnd) {
    WriteFile(world.dir.File("league.tbf"), testing::FixtureIn("main_road.tbf", world.dir.path()));
    world.dialogs.answers = {world.Path("league.tbf")};
    main.findChild<QAction*>(QStringLiteral("mnuFile_Open"))->trigger();
    ASSERT_EQ(world.doc().WrestlerCount(), 2);

    frmOneOnOne* card = BookCard();
    ASSERT_NE(card, nullptr);
    In<QLineEdit>(card, "txtMoves")->setText(QStringLiteral("3"));
    // Three moves at two draws each, and one for the Random winner, make seven. Fixed draws give
    // the same match each time, so the report can be compared byte for byte.
    world.random.draws = {0.2, 0.7, 0.6, 0.1, 0.4, 0.0, 0.3};
    world.messages.answers = {MessageAnswer::Ok};
    ClickOk(card);
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text, "Match Complete!!!");
    EXPECT_EQ(world.messages.calls[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(world.messages.calls[0].icon, MessageIcon::None);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(ReadFile(world.dir.File("match.html")), Fixture("golden_match.html"));
    EXPECT_TRUE(world.model.Modified());
    EXPECT_TRUE(main.isWindowModified());

    // The file keeps the name it was opened under, so Save needs no dialog.
    main.findChild<QAction*>(QStringLiteral("mnuFile_Save"))->trigger();
    EXPECT_FALSE(world.model.Modified());
    // Loaded from disk into a fresh document, so the counts below are those that were written and
    // not those in memory.
    FederationDocument saved;
    ASSERT_TRUE(LoadFederationFile(saved, world.model.Path()).ok());
    EXPECT_EQ(saved.Wrestler(1).Wins, "5");
    EXPECT_EQ(saved.Wrestler(2).Losses, "1");
    world.ExpectAllAnswered();
}

}  // namespace
}  // namespace tarrowby
