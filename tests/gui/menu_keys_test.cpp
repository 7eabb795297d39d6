// The menus from the keyboard, as a user reaches them from the main window's
// list: each menu's access key opens that menu, the access keys inside it
// run its items, and each shortcut does what its item does.
#include <QApplication>
#include <QListWidget>
#include <QMenu>

#include "gui/match/frm_one_on_one.h"
#include "gui/movelists/frm_moves.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::DialogAnswer;
using ::tarrowby::testing::RosterTest;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct MenuKeysCase {
    const char* name = "";
    std::vector<Key> keys = {};
    // The menu left open (its objectName); empty: none.
    const char* menu = "";
    // The windows besides the main window once the keys are pressed, by
    // objectName, and the title of the roster list when it is one of them.
    QStringList windows = {};
    QString rosterTitle = {};
    std::vector<MessageAnswer> answers = {};
    std::vector<DialogAnswer> files = {};
    // What was asked: messages' texts, then file dialogs' titles.
    QStringList asked = {};
    QStringList dialogs = {};
    bool modifiedAfter = true;
    int wrestlersAfter = 3;
    friend void PrintTo(const MenuKeysCase& c, std::ostream* os) { *os << c.name; }
};

// Al, Bob and Cy in a document read from a file and changed since (Cy
// added), the main window active and its list holding the focus.
class MenuKeys : public RosterTest, public ::testing::WithParamInterface<MenuKeysCase> {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        world.AddWrestler("Al");
        world.AddWrestler("Bob");
        world.MarkSaved();
        world.AddWrestler("Cy");
        Child<QListWidget>(&main, "lstFed")->setFocus();
    }
    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        RosterTest::TearDown();
    }

    QStringList OtherWindows() const {
        QStringList names;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &main && window->isVisible() &&
                !qobject_cast<QMenu*>(window)) {  // the open menu is checked apart
                names << window->objectName();
            }
        }
        names.sort();
        return names;
    }
};

TEST_P(MenuKeys, OpenWhatTheirItemOpens) {
    const MenuKeysCase& c = GetParam();
    world.messages.answers.assign(c.answers.begin(), c.answers.end());
    world.dialogs.answers.assign(c.files.begin(), c.files.end());
    for (const Key& key : c.keys) {
        QWidget* target = QApplication::activePopupWidget();
        if (!target) {
            target = QApplication::focusWidget();
        }
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key.key, key.modifiers);
    }
    testing::DeleteClosedWindows();

    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup ? popup->objectName().toStdString() : std::string(), c.menu);
    EXPECT_EQ(OtherWindows(), c.windows);
    if (!c.rosterTitle.isEmpty()) {
        ASSERT_NE(Roster(), nullptr);
        EXPECT_EQ(Roster()->windowTitle(), c.rosterTitle);
    }
    QStringList asked;
    for (const testing::MessageCall& call : world.messages.calls) {
        asked << call.text;
    }
    EXPECT_EQ(asked, c.asked);
    QStringList dialogs;
    for (const testing::DialogCall& call : world.dialogs.calls) {
        dialogs << call.request.title;
    }
    EXPECT_EQ(dialogs, c.dialogs);
    EXPECT_EQ(world.model.Modified(), c.modifiedAfter);
    EXPECT_EQ(world.doc().WrestlerCount(), c.wrestlersAfter);
    world.ExpectAllAnswered();
}

const QString kSaveChanges = QStringLiteral("Do you want to save changes?");

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeys,
    ::testing::Values(
        // Each menu's access key opens that menu, and nothing else happens.
        MenuKeysCase{"AltF", {{Qt::Key_F, Qt::AltModifier}}, "mnuFile"},
        MenuKeysCase{"AltD", {{Qt::Key_D, Qt::AltModifier}}, "mnuDatabase"},
        MenuKeysCase{"AltE", {{Qt::Key_E, Qt::AltModifier}}, "mnuFed"},
        MenuKeysCase{"AltH", {{Qt::Key_H, Qt::AltModifier}}, "mnuHelp"},
        // And the keys inside the menus reach their items.
        MenuKeysCase{"AltE_E", {{Qt::Key_E, Qt::AltModifier}, {Qt::Key_E}}, "mnuFed_Edit"},
        MenuKeysCase{"AltE_E_W",
                     {{Qt::Key_E, Qt::AltModifier}, {Qt::Key_E}, {Qt::Key_W}},
                     "",
                     {"frmEdit"},
                     QStringLiteral("Wrestler Editor")},
        MenuKeysCase{"AltE_E_I",
                     {{Qt::Key_E, Qt::AltModifier}, {Qt::Key_E}, {Qt::Key_I}},
                     "",
                     {"frmEdit"},
                     QStringLiteral("Title Editor")},
        MenuKeysCase{"AltE_F", {{Qt::Key_E, Qt::AltModifier}, {Qt::Key_F}}, "", {"frmFedOptions"}},
        MenuKeysCase{"AltE_B", {{Qt::Key_E, Qt::AltModifier}, {Qt::Key_B}}, "", {"frmOneOnOne"}},
        MenuKeysCase{"AltH_A", {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_A}}, "", {"frmAbout"}},
        MenuKeysCase{"AltF_S",
                     {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_S}},
                     "",
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     false},
        // Each shortcut does what its item does.
        MenuKeysCase{"CtrlN",
                     {{Qt::Key_N, Qt::ControlModifier}},
                     "",
                     {},
                     {},
                     {MessageAnswer::No},
                     {},
                     {kSaveChanges},
                     {},
                     false,
                     0},
        MenuKeysCase{"CtrlO",
                     {{Qt::Key_O, Qt::ControlModifier}},
                     "",
                     {},
                     {},
                     {MessageAnswer::No},
                     {std::nullopt},
                     {kSaveChanges},
                     {QStringLiteral("Open Fed..")}},
        MenuKeysCase{
            "CtrlS", {{Qt::Key_S, Qt::ControlModifier}}, "", {}, {}, {}, {}, {}, {}, false},
        MenuKeysCase{"CtrlM",
                     {{Qt::Key_M, Qt::ControlModifier}},
                     "",
                     {"frmMoves"},
                     {},
                     {},
                     {std::nullopt},
                     {},
                     {QStringLiteral("Open Movelist...")}},
        MenuKeysCase{"CtrlG", {{Qt::Key_G, Qt::ControlModifier}}, ""},
        MenuKeysCase{"CtrlW",
                     {{Qt::Key_W, Qt::ControlModifier}},
                     "",
                     {"frmEdit"},
                     QStringLiteral("Wrestler Editor")},
        MenuKeysCase{"CtrlT", {{Qt::Key_T, Qt::ControlModifier}}, ""},
        MenuKeysCase{"CtrlB", {{Qt::Key_B, Qt::ControlModifier}}, "", {"frmOneOnOne"}},
        // Enter (or keypad Enter) on an entry of the command list runs it,
        // as Run Option does; on no entry, or one that does nothing, nothing.
        MenuKeysCase{
            "DownToEditTitlesEnter",
            {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}},
            "",
            {"frmEdit"},
            QStringLiteral("Title Editor")},
        MenuKeysCase{
            "DownToEditFedKeypadEnter", {{Qt::Key_Down}, {Qt::Key_Enter}}, "", {"frmFedOptions"}},
        MenuKeysCase{"EnterOnNoEntry", {{Qt::Key_Return}}, ""},
        MenuKeysCase{"EndToRankingsEnter", {{Qt::Key_End}, {Qt::Key_Return}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
