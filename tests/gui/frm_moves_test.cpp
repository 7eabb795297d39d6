#include "gui/movelists/frm_moves.h"

#include <qpa/qwindowsysteminterface.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "gui/main_window/frm_main.h"
#include "window_test.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::DialogAnswer;
using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::World;
using ::tarrowby::testing::WriteFile;

class MoveEditorTest : public ::testing::Test {
  protected:
    World world;
    // Bound from world, so it has to stay below it: members are initialised in the order they are
    // declared.
    frmMain& main{world.program.MainWindow()};

    // Opens the editor from Database > Moves, answering the dialog with `file`.
    frmMoves* Open(std::optional<std::string> file) {
        // The answer is queued before the action is triggered because the dialog comes up during
        // the trigger. A nullopt stands for a cancelled dialog, which still opens an editor, but
        // one without a file.
        world.dialogs.answers.push_back(file ? std::optional(world.Path(*file)) : std::nullopt);
        main.findChild<QAction*>(QStringLiteral("mnuDatabase_Moves"))->trigger();
        auto* editor = main.findChild<frmMoves*>(QStringLiteral("frmMoves"));
        EXPECT_NE(editor, nullptr);
        return editor;
    }

    static QLineEdit* Edit(frmMoves* e, const char* n) {
        return e->findChild<QLineEdit*>(QString::fromLatin1(n));
    }
    static QPushButton* Button(frmMoves* e, const char* n) {
        return e->findChild<QPushButton*>(QString::fromLatin1(n));
    }
    static QStringList Moves(frmMoves* e) {
        auto* list = e->findChild<QListWidget*>(QStringLiteral("List1"));
        QStringList moves;
        for (int i = 0; i < list->count(); ++i) {
            moves << list->item(i)->text();
        }
        return moves;
    }
    // setText goes round the keyboard and the clipboard, which is why the paste tests send key
    // events instead. It also replaces a text that was refused before.
    static void AddMove(frmMoves* e, const QString& text) {
        Edit(e, "txtMove")->setText(text);
        Button(e, "cmdAdd")->click();
    }
};

// The 11 bytes going in have bare line feeds and no end to the last line; the 15 coming out have
// CR LF after each of the three lines.
TEST_F(MoveEditorTest, OpensEditsAndSavesAFileByteForByte) {
    const std::string path = world.dir.File("power.tbm");
    WriteFile(path, "Power\nm1\nm2");  // saving rewrites it in the program's own form
    frmMoves* editor = Open("power.tbm");
    ASSERT_EQ(world.dialogs.calls.size(), 1u);
    const FileDialogRequest& asked = world.dialogs.calls[0].request;
    EXPECT_FALSE(world.dialogs.calls[0].save);
    EXPECT_EQ(asked.title, "Open Movelist...");
    EXPECT_EQ(asked.filter, "Move Lists (*.tbm)|*.tbm|All Files (*.*)|*.*");
    EXPECT_EQ(asked.initialFolder, world.dir.path());
    EXPECT_FALSE(asked.mustExist);
    EXPECT_TRUE(asked.hideReadOnly);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(Edit(editor, "Text1")->text(), "Power");
    EXPECT_EQ(Moves(editor), QStringList({"m1", "m2"}));
    EXPECT_EQ(editor->MovePath(), world.dir.File("power.tbm"));

    Button(editor, "cmdSave")->click();
    EXPECT_EQ(ReadFile(path), "Power\r\nm1\r\nm2\r\n");
    // A closed window may remain a child of the main window until its deletion is carried out, so
    // this comes before the lookup that expects none.
    testing::DeleteClosedWindows();
    EXPECT_EQ(main.findChild<frmMoves*>(), nullptr);  // closed
}

// new.tbm does not exist when it is chosen. The editor opens empty and keeps the name, so Save
// creates the file there and needs no second dialog.
TEST_F(MoveEditorTest, ANewNameStartsANewList) {
    frmMoves* editor = Open("new.tbm");
    EXPECT_EQ(Edit(editor, "Text1")->text(), "");
    EXPECT_TRUE(Moves(editor).isEmpty());
    Edit(editor, "Text1")->setText(QStringLiteral("High Flyer"));
    AddMove(editor, QStringLiteral("#A flies at #R, and misses!"));
    AddMove(editor, QStringLiteral(""));     // nothing to add
    AddMove(editor, QStringLiteral("   "));  // spaces only
    EXPECT_EQ(Edit(editor, "txtMove")->text(), "   ");
    AddMove(editor, QStringLiteral("\"Caf\u00E9\" splash by #A"));
    EXPECT_EQ(Edit(editor, "txtMove")->text(), "");
    Button(editor, "cmdSave")->click();
    EXPECT_EQ(ReadFile(world.dir.File("new.tbm")),
              "High Flyer\r\n#A flies at #R, and misses!\r\n\"Caf\xE9\" splash by #A\r\n");
}

TEST_F(MoveEditorTest, RemoveTakesOutOnlyTheSelectedMoveAndSelectsNoOther) {
    WriteFile(world.dir.File("list.tbm"), "S\r\na\r\nb\r\nc\r\n");
    frmMoves* editor = Open("list.tbm");
    auto* list = testing::Child<QListWidget>(editor, "List1");
    Button(editor, "cmdRemove")->click();  // nothing selected
    EXPECT_EQ(Moves(editor), QStringList({"a", "b", "c"}));
    QListWidgetItem* b = list->item(1);
    // Item views take mouse events on their viewport, and visualItemRect gives coordinates in it,
    // so the click lands on b as a user's would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(b).center());
    ASSERT_TRUE(b->isSelected());
    Button(editor, "cmdRemove")->click();
    EXPECT_EQ(Moves(editor), QStringList({"a", "c"}));
    // A list widget tends to move on to a neighbour when its current row goes. Were c selected
    // here, the second click below would remove it as well.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    Button(editor, "cmdRemove")->click();  // a second click removes nothing
    EXPECT_EQ(Moves(editor), QStringList({"a", "c"}));
}

// A folder bearing the list's name can be chosen but not read, so a single opening brings up both
// the dialog and the message.
TEST_F(MoveEditorTest, ItsDialogAndMessageOpenOverTheShownEditor) {
    std::filesystem::create_directory(world.dir.File("folder.tbm"));
    world.messages.answers = {MessageAnswer::Ok};
    Open("folder.tbm");
    ASSERT_EQ(world.dialogs.calls.size(), 1u);
    EXPECT_TRUE(world.dialogs.calls[0].overShownWindow);
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_TRUE(world.messages.calls[0].overShownWindow);
}

TEST_F(MoveEditorTest, PastedLinesBecomeOneMoveEach) {
    frmMoves* editor = Open("new.tbm");
    // The breaks are LF, CR LF and a last CR alone, giving five pieces: a move, nothing, two
    // spaces, a move, nothing. The two with something to see become moves.
    QApplication::clipboard()->setText(QStringLiteral("#A slams #R\n\r\n  \r\n#R rolls up #A\r"));
    QLineEdit* move = Edit(editor, "txtMove");
    move->setFocus();
    QTest::keyClick(move, Qt::Key_V, Qt::ControlModifier);
    Button(editor, "cmdAdd")->click();
    EXPECT_EQ(Moves(editor), QStringList({"#A slams #R", "#R rolls up #A"}));
    EXPECT_EQ(move->text(), "");
    Button(editor, "cmdSave")->click();
    // No style was typed, so the first line is empty. It is still written, or the first move would
    // be read back as the style.
    EXPECT_EQ(ReadFile(world.dir.File("new.tbm")), "\r\n#A slams #R\r\n#R rolls up #A\r\n");
}

// Text that shows nothing is no move, in the editor as in the file. The
// box keeps of it what a one-line box keeps: spaces, a tab as a space, no
// other control character.
class InvisibleMoves : public MoveEditorTest,
                       public ::testing::WithParamInterface<std::pair<QString, QString>> {};

TEST_P(InvisibleMoves, AreNotAddedAndNotReadFromAFile) {
    const auto& [text, kept] = GetParam();
    WriteFile(world.dir.File("list.tbm"), "S\r\n" + *Cp1252Codec().ToStored(text) + "\r\nm1\r\n");
    frmMoves* editor = Open("list.tbm");
    EXPECT_EQ(Moves(editor), QStringList({"m1"}));
    Edit(editor, "txtMove")->setText(text);
    Button(editor, "cmdAdd")->click();
    EXPECT_EQ(Moves(editor), QStringList({"m1"}));
    EXPECT_EQ(Edit(editor, "txtMove")->text(), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InvisibleMoves,
    ::testing::Values(std::pair(QStringLiteral("   "), QStringLiteral("   ")),
                      std::pair(QStringLiteral("\v"), QString()),
                      std::pair(QStringLiteral("\f"), QString()),
                      std::pair(QString(QChar(0)), QString()),
                      std::pair(QStringLiteral("\u00A0\t"), QStringLiteral("\u00A0 ")),
                      std::pair(QStringLiteral("\u00AD"), QStringLiteral("\u00AD"))));

// Move Text takes printable text only, as the one-line boxes do, while its
// line breaks still make one move a line: no control character reaches the
// list or the file.
TEST_F(MoveEditorTest, MoveTextDropsControlCharacters) {
    frmMoves* editor = Open("new.tbm");
    QLineEdit* move = Edit(editor, "txtMove");
    move->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("a\tb\u0001c\u007Fd\r\ne\u0085f\u2029g"));
    QTest::keyClick(move, Qt::Key_V, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, move, Qt::Key_unknown, QStringLiteral("\u0007"),
                        Qt::NoModifier);  // a typed bell
    Button(editor, "cmdAdd")->click();
    EXPECT_EQ(Moves(editor), QStringList({"a bcd", "ef", "g"}));
    Button(editor, "cmdSave")->click();
    EXPECT_EQ(ReadFile(world.dir.File("new.tbm")), "\r\na bcd\r\nef\r\ng\r\n");
}

// A paste that would make Move Text too long to draw quickly (50,000 lines,
// 1.6 MB) is refused as a whole, with a message; what the box held stays.
// One that just fits is taken.
TEST_F(MoveEditorTest, APasteTooLongForMoveTextIsRefused) {
    frmMoves* editor = Open("new.tbm");
    QLineEdit* move = Edit(editor, "txtMove");
    move->setFocus();
    QTest::keyClicks(move, QStringLiteral("mine"));
    QString lines;
    for (int i = 0; i < 50000; ++i) {
        lines += QStringLiteral("#A slams #R, move number %1!\n").arg(i, 5, 10, QLatin1Char('0'));
    }
    ASSERT_EQ(lines.size(), 1600000);
    QApplication::clipboard()->setText(lines);
    world.messages.answers = {MessageAnswer::Ok};
    QTest::keyClick(move, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(move->text(), "mine");
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text,
              "The paste was not taken: with it, Move Text would hold 1,600,004 characters, and "
              "it holds at most 100,000. Paste fewer lines at a time, adding each part with Add.");
    EXPECT_EQ(world.messages.calls[0].title, kMessageTitle);

    QApplication::clipboard()->setText(lines.left(kMoveTextMost - 4));
    QTest::keyClick(move, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(move->text().size(), kMoveTextMost);
    Button(editor, "cmdAdd")->click();
    ASSERT_EQ(Moves(editor).size(), 3125);
    EXPECT_EQ(Moves(editor)[0], "mine#A slams #R, move number 00000!");
    world.ExpectAllAnswered();
}

// Keys typed right after Alt+A, as a fast typist's come (queued before
// the program has handled the access key), go into the next move.
TEST_F(MoveEditorTest, KeysTypedRightAfterAddGoToTheNextMove) {
    main.show();
    frmMoves* editor = Open("new.tbm");
    testing::Active(editor);
    QLineEdit* move = Edit(editor, "txtMove");
    move->setFocus();
    QTest::keyClicks(move, QStringLiteral("first move"));
    QWindow* window = editor->windowHandle();
    using Keys = QWindowSystemInterface;
    Keys::handleKeyEvent(window, QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    Keys::handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_A, Qt::AltModifier,
                         QStringLiteral("a"));
    Keys::handleKeyEvent(window, QEvent::KeyPress, Qt::Key_S, Qt::ShiftModifier,
                         QStringLiteral("S"));
    Keys::handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_S, Qt::ShiftModifier,
                         QStringLiteral("S"));
    QTest::qWait(200);  // past the button's pressed look
    EXPECT_EQ(Moves(editor), QStringList({"first move"}));
    EXPECT_EQ(move->text(), "S");
}

// A QLineEdit holds 32767 characters unless told otherwise and drops the rest. The style of 70000
// and the paste of 40000 are both over that, so a box left at its default would fail here.
TEST_F(MoveEditorTest, NoTextBoxCutsALongLine) {
    const std::string style(70000, 's');
    const std::string longMove = "#A " + std::string(70000, 'm');
    const std::string bytes = style + "\r\n" + longMove + "\r\n";
    WriteFile(world.dir.File("long.tbm"), bytes);
    frmMoves* editor = Open("long.tbm");
    EXPECT_EQ(Edit(editor, "Text1")->text().size(), 70000);

    QApplication::clipboard()->setText(QString(40000, QLatin1Char('p')));
    QLineEdit* move = Edit(editor, "txtMove");
    move->setFocus();
    QTest::keyClick(move, Qt::Key_V, Qt::ControlModifier);
    // One more key after the paste shows that the box is not full at 40000: the move comes out
    // 40001 long.
    QTest::keyClicks(move, QStringLiteral("!"));
    Button(editor, "cmdAdd")->click();
    ASSERT_EQ(Moves(editor).size(), 2);
    EXPECT_EQ(Moves(editor)[1].size(), 40001);

    Button(editor, "cmdSave")->click();
    EXPECT_EQ(ReadFile(world.dir.File("long.tbm")), bytes + std::string(40000, 'p') + "!\r\n");
}

// Another program changed the list after the editor read it: Save asks
// first, and Enter keeps the other program's work.
struct ChangedListCase {
    const char* name;
    MessageAnswer answer;
    std::optional<std::string> elsewhere;  // the save dialog's answer, for No
    std::string inFile;                    // the list's file afterwards
    bool closed;
    friend void PrintTo(const ChangedListCase& c, std::ostream* os) { *os << c.name; }
};

class ChangedMoveList : public MoveEditorTest,
                        public ::testing::WithParamInterface<ChangedListCase> {};

TEST_P(ChangedMoveList, IsReplacedOnlyWhenTheUserSaysSo) {
    const ChangedListCase& c = GetParam();
    std::filesystem::create_directory(world.dir.File("lists"));
    const std::string path = world.dir.File("lists/power.tbm");
    WriteFile(path, "Power\r\nm1\r\n");
    frmMoves* editor = Open("lists/power.tbm");
    // The order matters: written after the editor has read the file and before Save, with other
    // contents, so Save finds something it did not read.
    WriteFile(path, "Power\r\nm1\r\ntheirs\r\n");  // the other program
    AddMove(editor, QStringLiteral("mine"));
    world.messages.answers = {c.answer};
    if (c.answer == MessageAnswer::No) {
        world.dialogs.answers = {c.elsewhere ? DialogAnswer(world.Path(*c.elsewhere))
                                             : DialogAnswer(std::nullopt)};
    }
    Button(editor, "cmdSave")->click();
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text,
              world.Path("lists/power.tbm") +
                  " has been changed by another program since Tarrowby read or wrote it.\n\nYes "
                  "replaces it with this move list, No saves this move list under another name, "
                  "Cancel saves nothing.");
    EXPECT_EQ(world.messages.calls[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(world.messages.calls[0].enterAnswer, MessageAnswer::No);
    // One side's work is kept whole and the two are not merged: no expected file holds both mine
    // and theirs.
    EXPECT_EQ(ReadFile(path), c.inFile);
    if (c.answer == MessageAnswer::No) {
        ASSERT_EQ(world.dialogs.calls.size(), 2u);
        EXPECT_TRUE(world.dialogs.calls[1].save);
        EXPECT_EQ(world.dialogs.calls[1].request.initialFolder, world.dir.File("lists"));
        EXPECT_EQ(world.dialogs.calls[1].request.fileName, "power (2).tbm");
    }
    if (c.elsewhere) {
        EXPECT_EQ(ReadFile(world.dir.File(*c.elsewhere)), "Power\r\nm1\r\nmine\r\n");
    }
    testing::DeleteClosedWindows();
    EXPECT_EQ(main.findChild<frmMoves*>() == nullptr, c.closed);
    world.ExpectAllAnswered();
}

// Yes leaves mine in the file and closes the editor. No with a name leaves theirs and writes mine
// to power (2).tbm. Backing out, in the question or in the dialog, writes nothing and keeps the
// editor open.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChangedMoveList,
    ::testing::Values(ChangedListCase{"Replace", MessageAnswer::Yes, std::nullopt,
                                      "Power\r\nm1\r\nmine\r\n", true},
                      ChangedListCase{"SaveElsewhere", MessageAnswer::No, "lists/power (2).tbm",
                                      "Power\r\nm1\r\ntheirs\r\n", true},
                      ChangedListCase{"ElsewhereCancelled", MessageAnswer::No, std::nullopt,
                                      "Power\r\nm1\r\ntheirs\r\n", false},
                      ChangedListCase{"Cancel", MessageAnswer::Cancel, std::nullopt,
                                      "Power\r\nm1\r\ntheirs\r\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A list only touched, or written again with its own bytes, is not
// another program's change: Save asks nothing.
TEST_F(MoveEditorTest, AListOnlyTouchedIsSavedWithoutAQuestion) {
    const std::string path = world.dir.File("power.tbm");
    WriteFile(path, "Power\r\nm1\r\n");
    frmMoves* editor = Open("power.tbm");
    // The same bytes written again can change the file's time but not its contents, so a check
    // that went by the time alone would ask a needless question here.
    WriteFile(path, "Power\r\nm1\r\n");
    AddMove(editor, QStringLiteral("m2"));
    Button(editor, "cmdSave")->click();
    EXPECT_TRUE(world.messages.calls.empty());
    EXPECT_EQ(ReadFile(path), "Power\r\nm1\r\nm2\r\n");
}

TEST_F(MoveEditorTest, CancelLeavesTheFileAloneAndAsksNothing) {
    WriteFile(world.dir.File("list.tbm"), "S\r\na\r\n");
    QPointer<frmMoves> editor = Open("list.tbm");
    AddMove(editor, QStringLiteral("b"));
    Button(editor, "cmdCancel")->click();
    testing::DeleteClosedWindows();
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(world.messages.calls.empty());
    EXPECT_EQ(ReadFile(world.dir.File("list.tbm")), "S\r\na\r\n");
}

TEST_F(MoveEditorTest, WithoutAFileSaveAsksForOne) {
    frmMoves* editor = Open(std::nullopt);
    AddMove(editor, QStringLiteral("m1"));
    world.dialogs.answers = {std::nullopt};
    Button(editor, "cmdSave")->click();  // cancelled: stays open, writes nothing
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(Moves(editor), QStringList({"m1"}));
    ASSERT_EQ(world.dialogs.calls.size(), 2u);
    EXPECT_TRUE(world.dialogs.calls[1].save);
    EXPECT_EQ(world.dialogs.calls[1].request.title, "Open Movelist...");
    EXPECT_EQ(world.dialogs.calls[1].request.filter, kMoveListFilter);

    world.dialogs.answers = {world.Path("chosen.tbm")};
    Button(editor, "cmdSave")->click();
    EXPECT_EQ(ReadFile(world.dir.File("chosen.tbm")), "\r\nm1\r\n");
    world.ExpectAllAnswered();
}

// A list whose file cannot be written (here its folder has gone) does not
// trap the moves: Save says why and offers the save dialog, beside the
// file or, where nothing can be made there, in the documents folder.
struct FailedSaveCase {
    const char* name;
    std::optional<std::string> elsewhere;  // the save dialog's answer
    bool saved;                            // there, and the window closed
    friend void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.name; }
};

class FailedMoveListSave : public MoveEditorTest,
                           public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedMoveListSave, OffersAnotherName) {
    const FailedSaveCase& c = GetParam();
    QPointer<frmMoves> editor = Open("missing/list.tbm");
    AddMove(editor, QStringLiteral("m1"));
    world.messages.answers = {MessageAnswer::Ok};
    world.dialogs.answers = {c.elsewhere ? DialogAnswer(world.Path(*c.elsewhere))
                                         : DialogAnswer(std::nullopt)};
    const bool failsAgain = c.elsewhere && !c.saved;
    if (failsAgain) {
        world.messages.answers.push_back(MessageAnswer::Ok);
    }
    Button(editor, "cmdSave")->click();
    ASSERT_GE(world.messages.calls.size(), 1u);
    EXPECT_TRUE(world.messages.calls[0].text.startsWith("The move list was not saved to " +
                                                        world.Path("missing/list.tbm")))
        << world.messages.calls[0].text.toStdString();
    ASSERT_EQ(world.dialogs.calls.size(), 2u);
    EXPECT_TRUE(world.dialogs.calls[1].save);
    EXPECT_EQ(world.dialogs.calls[1].request.title, "Open Movelist...");
    EXPECT_EQ(world.dialogs.calls[1].request.initialFolder, world.dialogs.documents);
    EXPECT_EQ(world.dialogs.calls[1].request.fileName, "list.tbm");
    if (c.saved) {
        EXPECT_EQ(ReadFile(world.dir.File(*c.elsewhere)), "\r\nm1\r\n");
        testing::DeleteClosedWindows();
        EXPECT_TRUE(editor.isNull());
    } else {
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(Moves(editor), QStringList({"m1"}));
    }
    EXPECT_EQ(world.messages.calls.size(), failsAgain ? 2u : 1u);
    world.ExpectAllAnswered();
}

INSTANTIATE_TEST_SUITE_P(Answers, FailedMoveListSave,
                         ::testing::Values(FailedSaveCase{"Elsewhere", "elsewhere.tbm", true},
                                           FailedSaveCase{"Declined", std::nullopt, false},
                                           FailedSaveCase{"ElsewhereFailsToo", "gone/elsewhere.tbm",
                                                          false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Exit, answered Yes for the editor, whose list cannot be written: the
// save dialog gives the moves another place, and then the program ends;
// declined, the program stays with the moves, and No lets them go.
TEST_F(MoveEditorTest, ExitWithAListThatCannotBeWrittenDoesNotTrapTheUser) {
    main.show();
    QPointer<frmMoves> editor = Open("missing/list.tbm");
    AddMove(editor, QStringLiteral("m1"));
    world.messages.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    world.dialogs.answers = {std::nullopt};
    main.close();
    EXPECT_TRUE(main.isVisible());
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(Moves(editor), QStringList({"m1"}));

    world.messages.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    world.dialogs.answers = {world.Path("kept.tbm")};
    main.close();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(ReadFile(world.dir.File("kept.tbm")), "\r\nm1\r\n");
    world.ExpectAllAnswered();
}

// The editor's close box (and Alt+F4, which the window manager turns into
// the same close) asks before typed moves go, as Exit does; Cancel is the
// user's own choice to let them go and asks nothing.
struct CloseBoxCase {
    const char* name;
    std::function<void(MoveEditorTest&, frmMoves*)> work;  // nothing: no work
    std::optional<MessageAnswer> answer;                   // the question's; none: not asked
    bool closes;
    std::string inFile;  // the list's file afterwards; empty: none
    friend void PrintTo(const CloseBoxCase& c, std::ostream* os) { *os << c.name; }
};

class CloseBox : public MoveEditorTest, public ::testing::WithParamInterface<CloseBoxCase> {
  public:
    // What a click on the close box makes the window system send.
    static void ClickCloseBox(QWidget* window) {
        ASSERT_NE(window->windowHandle(), nullptr);
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window->windowHandle());
    }
};

TEST_P(CloseBox, AsksBeforeTypedMovesGo) {
    const CloseBoxCase& c = GetParam();
    main.show();
    QPointer<frmMoves> editor = Open("power.tbm");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    if (c.work) {
        c.work(*this, editor);
    }
    if (c.answer) {
        world.messages.answers = {*c.answer};
    }
    ClickCloseBox(editor);
    testing::DeleteClosedWindows();
    if (c.answer) {
        ASSERT_EQ(world.messages.calls.size(), 1u);
        EXPECT_EQ(world.messages.calls[0].text,
                  "Do you want to store the changes in the move list editor?");
        EXPECT_EQ(world.messages.calls[0].buttons, MessageButtons::YesNoCancel);
    } else {
        EXPECT_TRUE(world.messages.calls.empty());
    }
    EXPECT_EQ(editor.isNull(), c.closes);
    if (!c.closes) {
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(Moves(editor), QStringList({"m1"}));
    }
    const std::string path = world.dir.File("power.tbm");
    EXPECT_EQ(std::filesystem::exists(path) ? ReadFile(path) : std::string(), c.inFile);
    world.ExpectAllAnswered();
}

void TypeAMove(MoveEditorTest&, frmMoves* e) {
    auto* move = e->findChild<QLineEdit*>(QStringLiteral("txtMove"));
    QTest::keyClicks(move, QStringLiteral("m1"));
    e->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseBox,
    ::testing::Values(CloseBoxCase{"Nothing", nullptr, std::nullopt, true, ""},
                      CloseBoxCase{"Yes", TypeAMove, MessageAnswer::Yes, true, "\r\nm1\r\n"},
                      CloseBoxCase{"No", TypeAMove, MessageAnswer::No, true, ""},
                      CloseBoxCase{"Cancel", TypeAMove, MessageAnswer::Cancel, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveEditorTest, AnUnreadableFileIsReportedAndNeverSilentlyReplaced) {
    std::filesystem::create_directory(world.dir.File("folder.tbm"));
    world.messages.answers = {MessageAnswer::Ok};
    frmMoves* editor = Open("folder.tbm");
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text,
              "The move list " + world.Path("folder.tbm") +
                  " could not be read: it is a folder, not a file.\n\nSave will ask for a file "
                  "name.");
    EXPECT_EQ(world.messages.calls[0].title, kMessageTitle);
    // An empty path is what makes Save ask for a name, so a file that could not be read is not
    // overwritten without the user choosing it.
    EXPECT_EQ(editor->MovePath(), "");
    world.dialogs.answers = {std::nullopt};
    Button(editor, "cmdSave")->click();
    EXPECT_TRUE(world.dialogs.calls.back().save);  // asks, never writes over it
    EXPECT_TRUE(std::filesystem::is_directory(world.dir.File("folder.tbm")));
}

// A move is checked when it is added and the style when it is saved, so each gets its own message
// at its own moment.
TEST_F(MoveEditorTest, TextTheFileCannotStoreIsRefusedByName) {
    frmMoves* editor = Open("new.tbm");
    world.messages.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    AddMove(editor, QStringLiteral("#A \u2603 #R"));
    EXPECT_TRUE(Moves(editor).isEmpty());
    EXPECT_EQ(world.messages.calls.at(0).text,
              QStringLiteral("The move holds \"\u2603\" (U+2603 SNOWMAN), which a move list file "
                             "cannot store. "
                             "Please remove it."));
    Edit(editor, "Text1")->setText(QStringLiteral("\u0141odz"));
    Button(editor, "cmdSave")->click();
    EXPECT_TRUE(world.messages.calls.at(1).text.startsWith(
        "The style holds \"\u0141\" (U+0141 LATIN CAPITAL LETTER L WITH STROKE)"));
    EXPECT_FALSE(std::filesystem::exists(world.dir.File("new.tbm")));
    EXPECT_TRUE(editor->isVisible());
}

// Several characters the file cannot store are named in one message.
TEST_F(MoveEditorTest, SeveralCharactersTheFileCannotStoreInOneMessage) {
    frmMoves* editor = Open("new.tbm");
    world.messages.answers = {MessageAnswer::Ok};
    // The snowman occurs twice and is named once, and the characters come in the order they first
    // appear.
    AddMove(editor, QStringLiteral("#A \u2603 \u2602 \u2603 #R"));
    EXPECT_TRUE(Moves(editor).isEmpty());
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(
        world.messages.calls[0].text,
        QStringLiteral("The move holds \"\u2603\" (U+2603 SNOWMAN) and \"\u2602\" (U+2602 "
                       "UMBRELLA), which a move list file cannot store. Please remove them."));
    world.ExpectAllAnswered();
}

// What no file can hold is said before a name is asked for, so Save never
// asks for a name only to refuse. (A line break cannot get into the style:
// it becomes a space as it is typed or pasted.)
TEST_F(MoveEditorTest, TextNoFileCanHoldIsRefusedBeforeTheNameIsAskedFor) {
    // Without a file, Save needs a name, so a message with no second dialog shows that the text
    // was checked first.
    frmMoves* editor = Open(std::nullopt);
    Edit(editor, "Text1")->setText(QStringLiteral("\u0141odz"));
    AddMove(editor, QStringLiteral("m1"));
    world.messages.answers = {MessageAnswer::Ok};
    Button(editor, "cmdSave")->click();
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_EQ(world.messages.calls[0].text,
              QStringLiteral("The style holds \"\u0141\" (U+0141 LATIN CAPITAL LETTER L WITH "
                             "STROKE), which a move list file cannot store. Please remove it."));
    EXPECT_EQ(world.dialogs.calls.size(), 1u);  // only the one as it opened
    EXPECT_TRUE(editor->isVisible());
    world.ExpectAllAnswered();
}

// No second answer is queued: the action finds the open editor and does not ask for a file, so the
// dialog count stays at 1.
TEST_F(MoveEditorTest, OpeningAgainBringsTheSameWindowForward) {
    frmMoves* first = Open("a.tbm");
    main.findChild<QAction*>(QStringLiteral("mnuDatabase_Moves"))->trigger();
    EXPECT_EQ(main.findChildren<frmMoves*>().size(), 1);
    EXPECT_EQ(main.findChild<frmMoves*>(), first);
    EXPECT_EQ(world.dialogs.calls.size(), 1u);
}

}  // namespace
}  // namespace tarrowby
