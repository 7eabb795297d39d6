#include "gui/main_window/frm_main.h"

#include <sys/stat.h>

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "core/document/federation_file.h"
#include "gui/main_window/document_commands.h"
#include "window_test.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::Trigger;
using ::tarrowby::testing::World;

// One line per menu item, indented by depth: caption [objectName] shortcut.
void DescribeMenu(const QList<QAction*>& actions, int depth, QStringList& lines) {
    // Walks depth first, so the items of a submenu follow directly below the line of the menu that
    // opens them.
    for (QAction* action : actions) {
        // Two spaces for each level: an item at depth 2, such as Wrestlers under Fed > Edit,
        // starts after four.
        QString line(depth * 2, QLatin1Char(' '));
        if (action->isSeparator()) {
            lines << line + QStringLiteral("-");
            continue;
        }
        // For an entry that opens a submenu the object name is set on the QMenu, not on the action
        // that stands for it in the parent.
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        line += action->text() + QStringLiteral(" [") + name + QStringLiteral("]");
        if (!action->shortcut().isEmpty()) {
            // PortableText gives "Ctrl+N" whatever the platform or language; the native form may
            // differ.
            line += QLatin1Char(' ') + action->shortcut().toString(QKeySequence::PortableText);
        }
        lines << line;
        // Checked here for each item, so entries that do nothing yet must still not be greyed out.
        EXPECT_TRUE(action->isEnabled()) << line.toStdString();
        if (action->menu()) {
            DescribeMenu(action->menu()->actions(), depth + 1, lines);
        }
    }
}

QString Caption(frmMain& window) {
    // Returns the raw title, in which a visible "&" is still written "&&".
    return Child<QGroupBox>(&window, "Frame1")->title();
}

class MainWindowTest : public ::testing::Test {
  protected:
    // Must stay declared before window: members are initialised in order of declaration, and
    // window is taken from world.program.
    World world;
    // A reference to the program's own window; the fixture does not own it.
    frmMain& window{world.program.MainWindow()};

    void AddWrestler(const std::string& name) { world.AddWrestler(name); }

    void ExpectSaveQuestion(size_t call) {
        // `call` counts from zero over the messages recorded so far in the test. The ASSERT guards
        // the index below, but on failure it leaves only this helper, not the test that called it.
        ASSERT_GT(world.messages.calls.size(), call);
        const testing::MessageCall& asked = world.messages.calls[call];
        EXPECT_EQ(asked.text, "Do you want to save changes?");
        EXPECT_EQ(asked.title, "Save Changes");
        EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(asked.icon, MessageIcon::Question);
    }
};

TEST_F(MainWindowTest, StartsWithTheCaptionAndTheEightCommandEntries) {
    EXPECT_EQ(Caption(window), "New Federation (New Fed)");
    auto* list = Child<QListWidget>(&window, "lstFed");
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) {
        entries << list->item(i)->text();
        // No entry starts out selected, so pressing Run Option straight away has nothing to run.
        EXPECT_FALSE(list->item(i)->isSelected());
    }
    EXPECT_EQ(entries,
              QStringList({"Edit Fed", "Edit Wrestler", "Edit Tag Teams", "Edit Titles",
                           "Edit Referees", "Edit Commentators", "Book Card", "Rankings"}));
    auto* run = Child<QPushButton>(&window, "Command1");
    EXPECT_EQ(run->text(), "Run Option");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    // windowTitle() returns the text with its "[*]" placeholder intact. Qt shows an asterisk there
    // while the window is marked modified and nothing otherwise.
    EXPECT_EQ(window.windowTitle(), "Tarrowby[*]");
}

TEST_F(MainWindowTest, HasTheWholeMenuBar) {
    QStringList lines;
    DescribeMenu(window.menuBar()->actions(), 0, lines);
    // Both sides are joined into one string of many lines, which lets a failure show the differing
    // lines. Order, captions, access keys, object names and shortcuts are pinned at once, so a new
    // or moved menu item needs its line here.
    EXPECT_EQ(lines.join('\n').toStdString(),
              QStringList({
                              "&File [mnuFile]",
                              "  New [mnuFile_New] Ctrl+N",
                              "  -",
                              "  &Open [mnuFile_Open] Ctrl+O",
                              "  &Save [mnuFile_Save] Ctrl+S",
                              "  Save &As [mnuFile_SaveAs]",
                              "  -",
                              "  &Exit [mnuFile_Exit]",
                              "&Database [mnuDatabase]",
                              "  &Moves [mnuDatabase_Moves] Ctrl+M",
                              "  &Commentary [mnuDatabase_Commentary]",
                              "  &Gimmicks [mnuDatabase_Gimmicks] Ctrl+G",
                              "  &Arenas [mnuDatabase_Arenas]",
                              "F&ed [mnuFed]",
                              "  &Fed Options [mnuFed_FedOptions]",
                              "  -",
                              "  &Edit [mnuFed_Edit]",
                              "    &Wrestlers [mnuFed_Wrestlers] Ctrl+W",
                              "    &Teams [mnuFed_Teams] Ctrl+T",
                              "    T&itles [mnuFed_Titles]",
                              "    &Commentators [mnuFed_Commentators]",
                              "    &Referees [mnuFed_Referees]",
                              "  -",
                              "  &Book Card [mnuFed_BookCard] Ctrl+B",
                              "  &Rankings [mnuFed_Rankings]",
                              "&Help [mnuHelp]",
                              "  &Help [mnuHelp_Help]",
                              "  -",
                              "  &About [mnuHelp_About]",
                          })
                  .join('\n')
                  .toStdString());
}

TEST_F(MainWindowTest, EntriesAndItemsWithoutAnActionDoNothing) {
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstFed"));
    auto* run = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    run->click();  // no selection
    // Each of these entries is tried both ways, by the button and by a double click, as both lead
    // to the same commands.
    for (const char* entry : {"Edit Tag Teams", "Edit Referees", "Edit Commentators", "Rankings"}) {
        QListWidgetItem* item = list->findItems(QString::fromLatin1(entry), Qt::MatchExactly)[0];
        list->setCurrentItem(item);
        run->click();
        emit list->itemDoubleClicked(item);
    }
    for (const char* name : {"mnuFile_SaveAs", "mnuDatabase_Commentary", "mnuDatabase_Gimmicks",
                             "mnuDatabase_Arenas", "mnuFed_Teams", "mnuFed_Commentators",
                             "mnuFed_Referees", "mnuFed_Rankings", "mnuHelp_Help"}) {
        Trigger(&window, name);
    }
    // No answers were queued in this test, so a message or a file dialog would be a call nobody
    // expects. The document must stay unmodified too.
    EXPECT_TRUE(world.messages.calls.empty());
    EXPECT_TRUE(world.dialogs.calls.empty());
    EXPECT_EQ(QApplication::topLevelWidgets().count(&window), 1);
    EXPECT_FALSE(world.model.Modified());
}

TEST_F(MainWindowTest, IsShownCentredOnTheScreen) {
    window.show();
    // The size of the frame is known only once the window system has shown the window, so the
    // geometry is read after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    // QRect::center() rounds to whole pixels, and a window of odd size cannot sit exactly in the
    // middle; two pixels of difference are allowed for this.
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 2);
    window.close();
}

TEST_F(MainWindowTest, AboutShowsTheBoxOnce) {
    Trigger(&window, "mnuHelp_About");
    // The second trigger comes while the first box is still open and must not create another: the
    // search below expects exactly one.
    Trigger(&window, "mnuHelp_About");
    QList<QDialog*> boxes = window.findChildren<QDialog*>(QStringLiteral("frmAbout"));
    ASSERT_EQ(boxes.size(), 1);
    // A QPointer turns null when its object is deleted, which is how the last line can tell a
    // discarded box from one that is merely hidden.
    QPointer<QDialog> about = boxes[0];
    EXPECT_EQ(about->windowTitle(), "About...");
    EXPECT_FALSE(about->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    auto* logo = about->findChild<QLabel*>(QStringLiteral("Picture1"));
    ASSERT_NE(logo, nullptr);
    // A picture that failed to load would give an empty pixmap of size 0 by 0; the pixel read next
    // looks at its content as well.
    EXPECT_EQ(logo->pixmap().size(), QSize(100, 90));
    EXPECT_EQ(logo->pixmap().toImage().pixelColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), "Version: Beta .01");
    about->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    // No event loop runs in the test, and deletions put off with deleteLater wait for one. This
    // call carries them out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());  // closed and discarded
}

// Closing, New and Open with unsaved changes, for each answer to the save
// question: the command goes on only after a No or a Save that worked.
enum class Command { Close, New, Open };

struct QuestionCase {
    const char* name;
    Command command;
    bool modified;
    std::vector<MessageAnswer> answers;
    std::vector<std::optional<std::string>> dialogFiles;  // relative to the program folder
    bool goesOn;  // the window closed, New renewed, Open showed its dialog
    bool savedFile;
    int wrestlersAfter;
    friend void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }
};

class QuestionBeforeDropping : public MainWindowTest,
                               public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionBeforeDropping, AsksAndGoesOnOnlyAsAnswered) {
    const QuestionCase& c = GetParam();
    testing::WriteFile(world.dir.File("other.tbf"), testing::Fixture("other_means.tbf"));
    if (c.modified) {
        AddWrestler("Changed");
        FederationRecord extreme;
        extreme.Name = "Extreme";
        ASSERT_TRUE(world.model.UpdateFederation(FederationRecord{}, extreme).ok());
    }
    for (MessageAnswer answer : c.answers) {
        world.messages.answers.push_back(answer);
    }
    for (const auto& file : c.dialogFiles) {
        world.dialogs.answers.push_back(file ? std::optional(world.Path(*file)) : std::nullopt);
    }
    window.show();
    switch (c.command) {
        case Command::Close:
            EXPECT_EQ(window.close(), c.goesOn);
            EXPECT_EQ(window.isVisible(), !c.goesOn);
            break;
        case Command::New:
            Trigger(&window, "mnuFile_New");
            if (c.goesOn) {
                EXPECT_EQ(Caption(window), "New Federation (New Fed)");
            }
            break;
        case Command::Open:
            Trigger(&window, "mnuFile_Open");
            // The Open dialog comes after the question; Save's before it.
            EXPECT_EQ(!world.dialogs.calls.empty() && !world.dialogs.calls.back().save, c.goesOn);
            if (!c.goesOn) {
                EXPECT_TRUE(world.dialogs.calls.empty());
            }
            break;
    }
    if (c.modified) {
        ExpectSaveQuestion(0);
    } else {
        EXPECT_TRUE(world.messages.calls.empty());
    }
    EXPECT_EQ(std::filesystem::exists(world.dir.File("saved.tbf")), c.savedFile);
    const bool dropped = c.goesOn && c.command != Command::Close;
    EXPECT_EQ(world.model.Modified(), c.modified && !c.savedFile && !dropped);
    EXPECT_EQ(world.doc().WrestlerCount(), c.wrestlersAfter);
    world.ExpectAllAnswered();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionBeforeDropping,
    ::testing::Values(
        QuestionCase{"CloseUnmodified", Command::Close, false, {}, {}, true, false, 0},
        QuestionCase{
            "CloseCancel", Command::Close, true, {MessageAnswer::Cancel}, {}, false, false, 1},
        QuestionCase{"CloseNo", Command::Close, true, {MessageAnswer::No}, {}, true, false, 1},
        QuestionCase{"CloseYesThenSaved",
                     Command::Close,
                     true,
                     {MessageAnswer::Yes},
                     {"saved.tbf"},
                     true,
                     true,
                     1},
        QuestionCase{"CloseYesThenDialogCancelled",
                     Command::Close,
                     true,
                     {MessageAnswer::Yes},
                     {std::nullopt},
                     false,
                     false,
                     1},
        QuestionCase{"CloseYesThenSaveFails",
                     Command::Close,
                     true,
                     {MessageAnswer::Yes, MessageAnswer::Ok},
                     {"missing/saved.tbf"},
                     false,
                     false,
                     1},
        QuestionCase{"NewCancel", Command::New, true, {MessageAnswer::Cancel}, {}, false, false, 1},
        QuestionCase{"NewNo", Command::New, true, {MessageAnswer::No}, {}, true, false, 0},
        QuestionCase{
            "OpenCancel", Command::Open, true, {MessageAnswer::Cancel}, {}, false, false, 1},
        QuestionCase{
            "OpenNo", Command::Open, true, {MessageAnswer::No}, {"other.tbf"}, true, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, NewThenSaveAsksForANameOnlyOnce) {
    Trigger(&window, "mnuFile_New");
    AddWrestler("Al");
    world.dialogs.answers = {world.Path("fed.tbf")};
    Trigger(&window, "mnuFile_Save");
    // One dialog call, because a new document has no path yet.
    ASSERT_EQ(world.dialogs.calls.size(), 1u);
    const testing::DialogCall& asked = world.dialogs.calls[0];
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.request.title, "Save Fed..");
    EXPECT_EQ(asked.request.filter, "Fed Files (*.tbf)|*.tbf|All Files (*.*)|*.*");
    EXPECT_EQ(asked.request.initialFolder, world.dir.path());
    // Nothing is suggested as a file name, since the document has none; the dialog opens in the
    // program's folder instead.
    EXPECT_EQ(asked.request.fileName, "");
    EXPECT_TRUE(asked.request.hideReadOnly);
    EXPECT_EQ(world.model.Path(), world.dir.File("fed.tbf"));
    EXPECT_FALSE(world.model.Modified());
    EXPECT_EQ(window.windowTitle(), "fed.tbf[*] - Tarrowby");

    // A second change, so the next Save has something to write that the first did not.
    WrestlerRecord renamed = world.doc().Wrestler(1);
    renamed.Name = "Al Again";
    ASSERT_TRUE(
        world.model
            .Update<WrestlerRecord>(world.doc().WrestlerId(1), world.doc().Wrestler(1), renamed)
            .ok());
    Trigger(&window, "mnuFile_Save");
    // Still one call in total: the second Save reused the path chosen the first time.
    EXPECT_EQ(world.dialogs.calls.size(), 1u);
    // Read into a separate document, so the check sees what reached the disk and not what the
    // model has in memory.
    FederationDocument reread;
    ASSERT_TRUE(LoadFederationFile(reread, world.model.Path()).ok());
    EXPECT_EQ(reread.Wrestler(1).Name, "Al Again");
    EXPECT_TRUE(window.close());  // saved, so nothing to ask
}

TEST_F(MainWindowTest, AFailedSaveKeepsEverythingAndTellsWhy) {
    // Saved once into a folder that then became a file.
    const std::string path = world.dir.File("fed.tbf");
    // The path kept by the model is fed.tbf/inside. Replacing the folder fed.tbf by a plain file
    // leaves that path without a parent folder, so writing to it fails whatever permissions the
    // test runs with.
    std::filesystem::create_directory(path);
    ASSERT_TRUE(world.model.Save(world.dir.File("fed.tbf/inside")).ok());
    std::filesystem::remove_all(path);
    testing::WriteFile(path, "old contents");
    // Added after the good save, so there is an unsaved change for the failure to keep.
    AddWrestler("Al");
    world.messages.answers = {MessageAnswer::Ok};
    world.dialogs.answers = {std::nullopt};  // the offer to save elsewhere, declined
    Trigger(&window, "mnuFile_Save");
    ASSERT_EQ(world.messages.calls.size(), 1u);
    ASSERT_EQ(world.dialogs.calls.size(), 1u);
    EXPECT_EQ(world.dialogs.calls[0].request.title, "Save Fed..");
    // Only the beginning is compared; the reason that follows the path is left open.
    EXPECT_TRUE(world.messages.calls[0].text.startsWith("The federation was not saved to " +
                                                        QString::fromStdString(world.model.Path())))
        << world.messages.calls[0].text.toStdString();
    EXPECT_EQ(world.messages.calls[0].icon, MessageIcon::Exclamation);
    // After the failure the document must still be modified and keep its path, so a later Save has
    // the same work to do. The file standing in the way must be untouched.
    EXPECT_TRUE(world.model.Modified());
    EXPECT_EQ(world.model.Path(), world.dir.File("fed.tbf/inside"));
    EXPECT_EQ(testing::ReadFile(path), "old contents");
}

TEST_F(MainWindowTest, CaptionAndTitleFollowTheDocumentAsItChanges) {
    FederationRecord extreme;
    extreme.Name = "Extreme";
    extreme.Initials = "XW";
    ASSERT_TRUE(world.model.UpdateFederation(FederationRecord{}, extreme).ok());
    // Nothing asks the window to refresh here: it must follow the model's change by itself.
    EXPECT_EQ(Caption(window), "Extreme (XW)");
    EXPECT_TRUE(window.isWindowModified());
    // Saving gives the document a name and clears the modified mark; the next change sets the mark
    // again but leaves the name.
    ASSERT_TRUE(world.model.Save(world.dir.File("x.tbf")).ok());
    EXPECT_EQ(window.windowTitle(), "x.tbf[*] - Tarrowby");
    EXPECT_FALSE(window.isWindowModified());
    world.AddWrestler("Al");
    EXPECT_TRUE(window.isWindowModified());
}

// The frame shows the federation's caption as plain text, cut with an
// ellipsis when it is wider than the window, which never grows for it.
struct CaptionCase {
    const char* name;
    std::string fedName;
    // Empty when the caption is expected to be cut; the test then checks its ending and length in
    // place of the exact text.
    QString title;  // what Frame1's title holds ("&&" shows one "&")
    friend void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }
};

class Captions : public MainWindowTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(Captions, ArePlainTextAndNeverWidenTheWindow) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Taken after the window is on screen and before the caption changes, as the size to compare
    // with.
    const QSize size = window.size();
    FederationRecord fed;
    fed.Name = GetParam().fedName;
    // The initials hold an ampersand too, so escaping is tested in each case, whatever the name.
    fed.Initials = "R&R";
    ASSERT_TRUE(world.model.UpdateFederation(FederationRecord{}, fed).ok());
    QTest::qWait(200);  // every layout and resize the change sets off
    const QString title = Caption(window);
    // Where the cut falls depends on the font, so only the ellipsis and a bound of 200 characters
    // are checked. The failure text is limited to 80 characters, in case a huge name was not cut.
    if (GetParam().title.isEmpty()) {
        EXPECT_TRUE(title.endsWith(QChar(0x2026))) << title.left(80).toStdString();
        EXPECT_LT(title.size(), 200);
    } else {
        EXPECT_EQ(title, GetParam().title);
    }
    // A single "&" in a group box title marks the next letter as an access key and is not shown; a
    // doubled one is shown as a plain "&" and yields no key.
    EXPECT_TRUE(QKeySequence::mnemonic(title).isEmpty());
    EXPECT_EQ(window.size(), size);
    // The changed federation is unsaved, so New asks first. Going back to the short caption must
    // not resize the window either.
    world.messages.answers = {MessageAnswer::No};
    Trigger(&window, "mnuFile_New");
    QApplication::processEvents();
    EXPECT_EQ(window.size(), size);
    window.close();
}

// "Rock & Roll" with initials "R&R" makes the caption "Rock & Roll (R&R)", and doubling each
// ampersand gives the expected title. Markup stays as typed. Both long names have 256 characters,
// the one with ampersands being 12 plus 244; the huge one has 200000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Captions,
    ::testing::Values(
        CaptionCase{"Ampersands", "Rock & Roll", QStringLiteral("Rock && Roll (R&&R)")},
        CaptionCase{"Markup", "<b>Bold</b>", QStringLiteral("<b>Bold</b> (R&&R)")},
        CaptionCase{"HugeName", std::string(200000, 'W'), QString()},
        CaptionCase{"LongNameWithAmpersands", "Rock & Roll " + std::string(244, 'W'), QString()},
        CaptionCase{"LongName", std::string(256, 'm'), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, OpenLoadsTheChosenFile) {
    // The document is unmodified, so no save question comes first and only the dialog needs a
    // reply.
    world.dialogs.answers = {QString::fromStdString(testing::FixturePath("other_means.tbf"))};
    Trigger(&window, "mnuFile_Open");
    ASSERT_EQ(world.dialogs.calls.size(), 1u);
    EXPECT_FALSE(world.dialogs.calls[0].save);
    EXPECT_EQ(world.dialogs.calls[0].request.title, "Open Fed..");
    EXPECT_EQ(world.dialogs.calls[0].request.filter, kFedFilter);
    EXPECT_EQ(world.doc().WrestlerCount(), 2);
    EXPECT_EQ(world.model.Path(), testing::FixturePath("other_means.tbf"));
    EXPECT_FALSE(world.model.Modified());
    EXPECT_EQ(Caption(window), "Extreme (XW)");
}

TEST_F(MainWindowTest, OpenThatIsCancelledOrFailsChangesNothing) {
    // Saved under a name and then changed, so there is a path as well as an unsaved change that a
    // failed Open could lose.
    ASSERT_TRUE(world.model.Save(world.dir.File("kept.tbf")).ok());
    AddWrestler("Kept");
    const std::string bad = world.dir.File("bad.tbf");
    testing::WriteFile(bad, "1\r\n\"only\",\"two\"\r\n");
    // Two save questions, one for each attempt, and then Ok for the failure message. The cancelled
    // dialog produces no message of its own.
    world.messages.answers = {MessageAnswer::No, MessageAnswer::No, MessageAnswer::Ok};
    world.dialogs.answers = {std::nullopt, QString::fromStdString(bad)};
    Trigger(&window, "mnuFile_Open");  // cancelled
    Trigger(&window, "mnuFile_Open");  // fails
    ASSERT_EQ(world.messages.calls.size(), 3u);
    ExpectSaveQuestion(0);
    ExpectSaveQuestion(1);
    EXPECT_EQ(world.messages.calls[2].text,
              "Cannot open bad.tbf: the file ends at line 2, inside federation record 1 of 1 "
              "(field Owner is missing).");
    EXPECT_EQ(world.messages.calls[2].title, kMessageTitle);
    // No allows the changes to be dropped, but they go only when another file has loaded; here the
    // wrestler, the path and the modified flag all remain.
    EXPECT_EQ(world.doc().WrestlerCount(), 1);
    EXPECT_EQ(world.model.Path(), world.dir.File("kept.tbf"));
    EXPECT_TRUE(world.model.Modified());
    EXPECT_EQ(Caption(window), "New Federation (New Fed)");
    world.ExpectAllAnswered();
}

// Whatever the user picks in the Open dialog, the program neither stops
// nor freezes, and the document stays as it was.
class OpenOddFiles : public MainWindowTest,
                     public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(OpenOddFiles, AreRefusedWithAMessage) {
    const auto& [what, reason] = GetParam();
    // The first half of the parameter is either a word for something to create at this path or,
    // for the device, the path to open itself.
    std::string path = world.dir.File("x.tbf");
    if (std::string(what) == "fifo") {
        // Opening a pipe for reading normally blocks until someone writes to it, and nobody does
        // here: without a check of the file's type beforehand the test would hang. /dev/zero is
        // the opposite case, since reading it never reaches an end.
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    } else if (std::string(what) == "folder") {
        std::filesystem::create_directory(path);
    } else {
        path = what;
    }
    world.AddWrestler("Kept");
    world.messages.answers = {MessageAnswer::No, MessageAnswer::Ok};
    world.dialogs.answers = {QString::fromStdString(path)};
    Trigger(&window, "mnuFile_Open");
    ASSERT_EQ(world.messages.calls.size(), 2u);
    EXPECT_EQ(
        world.messages.calls[1].text,
        QStringLiteral("Cannot open %1: %2.")
            .arg(QFileInfo(QString::fromStdString(path)).fileName(), QString::fromUtf8(reason)));
    EXPECT_EQ(world.doc().WrestlerCount(), 1);
    EXPECT_TRUE(world.model.Modified());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenOddFiles,
    ::testing::Values(std::pair{"fifo", "it is not a regular file (a device or a pipe, say)"},
                      std::pair{"/dev/zero", "it is not a regular file (a device or a pipe, say)"},
                      std::pair{"folder", "it is a folder, not a file"}),
    [](const auto& info) {
        // Names are chosen by position because a parameter such as /dev/zero contains slashes,
        // which test names may not. The order must match that of the values above.
        return std::string(info.index == 0 ? "Fifo" : info.index == 1 ? "Device" : "Folder");
    });

// A file named on the command line (or dropped on the window) opens as the
// Open dialog's choice would: a good one with its caption and title, a bad
// one with Open's message and the document as it was.
struct FileGiven {
    const char* name;
    std::string bytes;
    // Also decides the expected result: an empty message means that the file opens.
    QString message;  // empty: none
    QString caption;
    friend void PrintTo(const FileGiven& c, std::ostream* os) { *os << c.name; }
};

class OpeningAGivenFile : public MainWindowTest, public ::testing::WithParamInterface<FileGiven> {};

TEST_P(OpeningAGivenFile, IsOpenedAsOpenWould) {
    const std::string path = world.dir.File("given.tbf");
    testing::WriteFile(path, GetParam().bytes);
    // Shown before opening, so a failure message has a visible window to appear over;
    // overShownWindow is checked below.
    window.show();
    if (!GetParam().message.isEmpty()) {
        world.messages.answers = {MessageAnswer::Ok};
    }
    // OpenFile reports whether the file was opened. The document is new and unmodified, so no save
    // question comes in between.
    EXPECT_EQ(window.OpenFile(path), GetParam().message.isEmpty());
    if (GetParam().message.isEmpty()) {
        EXPECT_EQ(world.model.Path(), path);
        EXPECT_EQ(window.windowTitle(), "given.tbf[*] - Tarrowby");
    } else {
        ASSERT_EQ(world.messages.calls.size(), 1u);
        EXPECT_EQ(world.messages.calls[0].text, GetParam().message);
        EXPECT_TRUE(world.messages.calls[0].overShownWindow);
        // A refused file leaves no trace: the path stays empty and the title stays that of a new
        // document.
        EXPECT_EQ(world.model.Path(), "");
        EXPECT_EQ(window.windowTitle(), "Tarrowby[*]");
    }
    EXPECT_EQ(Caption(window), GetParam().caption);
    world.ExpectAllAnswered();
}

// The second file breaks off after two fields, without even a line end, and must give the same
// reason as a file whose last line is complete.
INSTANTIATE_TEST_SUITE_P(
    Files, OpeningAGivenFile,
    ::testing::Values(FileGiven{"Good", testing::Fixture("other_means.tbf"), QString(),
                                QStringLiteral("Extreme (XW)")},
                      FileGiven{"CutShort", "1\r\n\"F\",\"I\"",
                                QStringLiteral("Cannot open given.tbf: the file ends at line 2, "
                                               "inside federation record 1 of 1 (field Owner is "
                                               "missing)."),
                                QStringLiteral("New Federation (New Fed)")}),
    [](const auto& info) { return std::string(info.param.name); });

// A dropped file whose name is not UTF-8 (an older system's Latin-1 "é")
// opens by the very bytes of its name, which the drop carries %-escaped.
TEST_F(MainWindowTest, ADroppedFileWhoseNameIsNotUtf8Opens) {
    const std::string path = world.dir.File("caf\xE9.tbf");
    testing::WriteFile(path, testing::Fixture("other_means.tbf"));
    window.show();
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"),
                 "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &dropped);
    EXPECT_TRUE(world.messages.calls.empty());
    EXPECT_EQ(world.model.Path(), path);
    EXPECT_EQ(Caption(window), "Extreme (XW)");
    EXPECT_EQ(world.doc().WrestlerCount(), 2);
}

// A federation file dropped on the window opens like Open, after the
// question about unsaved changes; anything else is not taken.
TEST_F(MainWindowTest, AFederationFileDroppedOnTheWindowOpens) {
    // The space in the name checks that the path survives its way through a URL and back.
    const std::string path = world.dir.File("dropped league.tbf");
    testing::WriteFile(path, testing::Fixture("other_means.tbf"));
    testing::WriteFile(world.dir.File("notes.txt"), "hello");
    window.show();
    AddWrestler("Unsaved");
    // Plays the two steps of a drop and returns whether the window took the file. As in a real
    // drag, the drop itself is sent only if the enter event was accepted. sendEvent delivers at
    // once, so the mime data may live on the stack.
    auto drop = [&](const std::string& file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &dropped);
        return true;
    };
    // Refused on entering, before any question: no answer is queued yet, although there are
    // unsaved changes.
    EXPECT_FALSE(drop(world.dir.File("notes.txt")));
    world.messages.answers = {MessageAnswer::No};
    EXPECT_TRUE(drop(path));
    // Index 0 also shows that the refused text file caused no message.
    ExpectSaveQuestion(0);
    EXPECT_EQ(world.model.Path(), path);
    EXPECT_EQ(Caption(window), "Extreme (XW)");
    world.ExpectAllAnswered();
}

}  // namespace
}  // namespace tarrowby
