// Buttons and the focus, as on every desktop: Enter and Space press the
// button that has the focus, Enter in a box reaches the window's default
// button, Tab goes through the controls only, and a list is drawn in the
// lists' font.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QListWidget>
#include <QPointer>

#include "core/document/federation_file.h"
#include "gui/widgets/desktop_font.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::Trigger;

// What pressing the button (or Enter in the box) did.
enum class Outcome {
    ClosedUnstored,  // the window closed and the document is as it was
    Stored,          // the window closed and the document holds what was typed
    AskedForAFile,   // the file dialog was asked; the window stays open
    EditorOpened,    // the roster list opened an editor and stays open
    RemoveAsked,     // the roster list asked before removing and stays open
    MoveAdded,       // the move list editor added the typed move
};

struct PressCase {
    const char* name;
    const char* open;    // how the window opens, see Open()
    const char* window;  // its object name
    const char* box;     // typed into first ("" none)
    const char* target;  // the focused button, or the box Enter is pressed in
    Outcome outcome;
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

// Al on the roster, the title Gold, the federation saved; then a window
// open as a user opens it.
class Pressing : public RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        world.AddWrestler("Al");
        world.AddWrestler("Bo");
        ASSERT_TRUE(world.model.Add<TitleRecord>({"Gold", "True", "False"}).ok());
        world.MarkSaved();
        ASSERT_TRUE(FormatFederationFile(world.doc(), before_).ok());
    }

    // "edit wrestler" and "edit title" open an editor on Al or Gold from
    // the roster list; "wrestlers" and "titles" the roster list with Al or
    // Gold selected; anything else is a menu item.
    QWidget* Open(const std::string& how, const char* window) {
        if (how == "edit wrestler" || how == "wrestlers") {
            OpenRoster(RecordKind::Wrestler);
            Select(QStringLiteral("Al"));
        } else if (how == "edit title" || how == "titles") {
            OpenRoster(RecordKind::Title);
            Select(QStringLiteral("Gold"));
        } else {
            if (how == "mnuDatabase_Moves") {
                world.dialogs.answers = {world.Path("new.tbm")};  // a new move list
            }
            Trigger(&main, how.c_str());
        }
        if (how.starts_with("edit ")) {
            Click(Roster(), "cmdEdit");
        }
        world.dialogs.calls.clear();
        return main.findChild<QWidget*>(QString::fromLatin1(window));
    }

    // Presses Tab until `target` has the focus, as a user reaches it.
    static void TabTo(QWidget* target) {
        for (int tab = 0; tab < 40 && QApplication::focusWidget() != target; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), target) << target->objectName().toStdString();
    }

    static void Press(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        testing::DeleteClosedWindows();
    }

    bool DocumentAsBefore() const {
        std::string now;
        return FormatFederationFile(world.doc(), now).ok() && now == before_ &&
               !world.model.Modified();
    }

    void Check(Outcome outcome, const QPointer<QWidget>& window) {
        const bool open = window && window->isVisible();
        switch (outcome) {
            case Outcome::ClosedUnstored:
                EXPECT_FALSE(open);
                EXPECT_TRUE(DocumentAsBefore());
                break;
            case Outcome::Stored:
                EXPECT_FALSE(open);
                EXPECT_TRUE(world.model.Modified());
                EXPECT_FALSE(DocumentAsBefore());
                break;
            case Outcome::AskedForAFile:
                EXPECT_TRUE(open);
                EXPECT_EQ(world.dialogs.calls.size(), 1u);
                EXPECT_TRUE(DocumentAsBefore());
                break;
            case Outcome::EditorOpened:
                EXPECT_TRUE(open);
                EXPECT_TRUE(WrestlerEditor() || TitleEditor());
                EXPECT_TRUE(DocumentAsBefore());
                break;
            case Outcome::RemoveAsked:
                EXPECT_TRUE(open);
                ASSERT_EQ(world.messages.calls.size(), 1u);
                EXPECT_TRUE(world.messages.calls[0].text.startsWith("Delete "));
                EXPECT_TRUE(DocumentAsBefore());
                break;
            case Outcome::MoveAdded:
                EXPECT_TRUE(open);
                EXPECT_EQ(Child<QListWidget>(window, "List1")->count(), 1);
                EXPECT_EQ(TextOf(window, "txtMove"), QString());
                break;
        }
    }

    // Opens the window, types into its box, gives the focus to the target
    // and presses the key; checks what that did.
    void Run(const PressCase& c, Qt::Key key, bool tab) {
        QPointer<QWidget> window = Open(c.open, c.window);
        ASSERT_NE(window, nullptr);
        testing::Active(window);
        if (*c.box) {
            TypeInto(window, c.box,
                     std::string(c.window) == "frmMoves" ? QStringLiteral("#A hits #R")
                                                         : QStringLiteral("Zed"));
        }
        QWidget* target = Child<QWidget>(window, c.target);
        if (tab) {
            TabTo(target);
        } else {
            target->setFocus(Qt::MouseFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), target);
        }
        if (c.outcome == Outcome::AskedForAFile) {
            world.dialogs.answers = {std::nullopt};
        }
        if (c.outcome == Outcome::RemoveAsked) {
            world.messages.answers = {MessageAnswer::No};
        }
        Press(key);
        Check(c.outcome, window);
        world.ExpectAllAnswered();
    }

    std::string before_;
};

// A focused button: Enter, keypad Enter and Space each press it.
class FocusedButton : public Pressing,
                      public ::testing::WithParamInterface<std::tuple<PressCase, Qt::Key>> {};

TEST_P(FocusedButton, IsTheButtonTheKeyPresses) {
    Run(std::get<0>(GetParam()), std::get<1>(GetParam()), true);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FocusedButton,
    ::testing::Combine(
        ::testing::Values(
            PressCase{"WrestlerCancel", "edit wrestler", "frmWrestler", "txtTown", "cmdCancel",
                      Outcome::ClosedUnstored},
            PressCase{"WrestlerBrowse", "edit wrestler", "frmWrestler", "txtTown", "cmdBrowse",
                      Outcome::AskedForAFile},
            PressCase{"TitleCancel", "edit title", "frmTitles", "txtTitle", "cmdCancel",
                      Outcome::ClosedUnstored},
            PressCase{"FedOptionsCancel", "mnuFed_FedOptions", "frmFedOptions", "txtOwner",
                      "Command2", Outcome::ClosedUnstored},
            PressCase{"WrestlersAdd", "wrestlers", "frmEdit", "", "cmdAdd", Outcome::EditorOpened},
            PressCase{"WrestlersEdit", "wrestlers", "frmEdit", "", "cmdEdit",
                      Outcome::EditorOpened},
            PressCase{"WrestlersRemove", "wrestlers", "frmEdit", "", "cmdRemove",
                      Outcome::RemoveAsked},
            PressCase{"TitlesAdd", "titles", "frmEdit", "", "cmdAdd", Outcome::EditorOpened},
            PressCase{"TitlesRemove", "titles", "frmEdit", "", "cmdRemove", Outcome::RemoveAsked},
            PressCase{"WrestlersOk", "wrestlers", "frmEdit", "", "cmdOk", Outcome::ClosedUnstored},
            PressCase{"MatchCardCancel", "mnuFed_BookCard", "frmOneOnOne", "txtMoves", "Command2",
                      Outcome::ClosedUnstored},
            PressCase{"MoveListAdd", "mnuDatabase_Moves", "frmMoves", "txtMove", "cmdAdd",
                      Outcome::MoveAdded},
            PressCase{"MoveListCancel", "mnuDatabase_Moves", "frmMoves", "", "cmdCancel",
                      Outcome::ClosedUnstored},
            PressCase{"AboutOk", "mnuHelp_About", "frmAbout", "", "cmdOk",
                      Outcome::ClosedUnstored}),
        ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space)),
    [](const auto& info) {
        const Qt::Key key = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) + (key == Qt::Key_Return  ? "Return"
                                                            : key == Qt::Key_Enter ? "Enter"
                                                                                   : "Space");
    });

// Enter in a box (a text box, a check box, a list) presses the default
// button, Ok, also after the focus was on another button.
class EnterInABox : public Pressing,
                    public ::testing::WithParamInterface<std::tuple<PressCase, Qt::Key>> {};

TEST_P(EnterInABox, PressesOk) {
    Run(std::get<0>(GetParam()), std::get<1>(GetParam()), false);
}

TEST_P(EnterInABox, PressesOkAfterTheFocusWasOnCancel) {
    const PressCase& c = std::get<0>(GetParam());
    QPointer<QWidget> window = Open(c.open, c.window);
    ASSERT_NE(window, nullptr);
    testing::Active(window);
    // First to a button other than Ok: Cancel, or the roster list's Add.
    for (const char* cancel : {"cmdCancel", "Command2", "cmdAdd"}) {
        if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(cancel))) {
            TabTo(button);
            break;
        }
    }
    if (*c.box) {
        TypeInto(window, c.box, QStringLiteral("Zed"));
    }
    Child<QWidget>(window, c.target)->setFocus(Qt::MouseFocusReason);
    Press(std::get<1>(GetParam()));
    Check(c.outcome, window);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EnterInABox,
    ::testing::Combine(
        ::testing::Values(PressCase{"WrestlerHometown", "edit wrestler", "frmWrestler", "txtTown",
                                    "txtTown", Outcome::Stored},
                          PressCase{"WrestlerAlignment", "edit wrestler", "frmWrestler", "txtTown",
                                    "cmbAlign", Outcome::Stored},
                          PressCase{"TitleName", "edit title", "frmTitles", "txtTitle", "txtTitle",
                                    Outcome::Stored},
                          PressCase{"FedOwner", "mnuFed_FedOptions", "frmFedOptions", "txtOwner",
                                    "txtOwner", Outcome::Stored},
                          PressCase{"FedHeaders", "mnuFed_FedOptions", "frmFedOptions", "txtOwner",
                                    "chkHeaders", Outcome::Stored},
                          PressCase{"RosterList", "wrestlers", "frmEdit", "", "List1",
                                    Outcome::ClosedUnstored}),
        ::testing::Values(Qt::Key_Return, Qt::Key_Enter)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Qt::Key_Return ? "Return" : "Enter");
    });

struct WindowCase {
    const char* name;
    const char* open;  // as Pressing::Open
    const char* window;
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

// A control a user can work: Tab stops at these only.
bool IsControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget);
}

class TabStops : public Pressing, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(TabStops, AreTheWindowsControlsOnly) {
    QWidget* window = GetParam().open[0] ? Open(GetParam().open, GetParam().window) : &main;
    ASSERT_NE(window, nullptr);
    testing::Active(window);
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    QStringList visited;
    QWidget* focus = first;
    for (int tab = 0; tab < 60; ++tab) {
        EXPECT_TRUE(IsControl(focus))
            << focus->metaObject()->className() << " " << focus->objectName().toStdString();
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (focus == first) {
            break;
        }
    }
    EXPECT_EQ(focus, first) << "Tab never came back: " << visited.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TabStops,
    ::testing::Values(WindowCase{"Main", "", "frmMain"},
                      WindowCase{"About", "mnuHelp_About", "frmAbout"},
                      WindowCase{"RosterList", "wrestlers", "frmEdit"},
                      WindowCase{"WrestlerEditor", "edit wrestler", "frmWrestler"},
                      WindowCase{"TitleEditor", "edit title", "frmTitles"},
                      WindowCase{"FedOptions", "mnuFed_FedOptions", "frmFedOptions"},
                      WindowCase{"MatchCard", "mnuFed_BookCard", "frmOneOnOne"},
                      WindowCase{"MoveListEditor", "mnuDatabase_Moves", "frmMoves"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pressing, AboutOpensOnItsOkAndSpacePressesIt) {
    QPointer<QWidget> about = Open("mnuHelp_About", "frmAbout");
    ASSERT_NE(about, nullptr);
    testing::Active(about);
    EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>(about, "cmdOk"));
    Press(Qt::Key_Space);
    EXPECT_TRUE(about.isNull() || !about->isVisible());
}

// The roster list, the program's list of any length, is drawn in the font
// of the main window's list, for wrestlers and titles alike.
class RosterListFont : public RosterTest, public ::testing::WithParamInterface<RecordKind> {};

TEST_P(RosterListFont, IsTheListsFont) {
    const QFont lists = Child<QListWidget>(&main, "lstFed")->font();
    OpenRoster(GetParam());
    const QFont shown = List()->font();
    EXPECT_EQ(shown.family(), lists.family());
    EXPECT_EQ(shown.pointSizeF(), lists.pointSizeF());
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), DesktopPoints(9.75));  // 9.75 on an 8.25 pt desktop
}

INSTANTIATE_TEST_SUITE_P(Kinds, RosterListFont,
                         ::testing::Values(RecordKind::Wrestler, RecordKind::Title),
                         [](const auto& info) {
                             return info.param == RecordKind::Wrestler ? "Wrestlers" : "Titles";
                         });

// A click into a box an editor names selects the box's whole text, caret
// at the start, wherever in the box the click lands (a click would
// otherwise put the caret there); the wrestler's Finisher box keeps the
// caret where the click put it. Each box is clicked after Tab took the
// focus out of it, as a user comes back to a box.
struct ClickCase {
    const char* name;
    const char* open;  // "edit wrestler", "edit title" or the menu item
    const char* window;
    std::vector<const char*> selecting;
    const char* keeping;  // a box that does not select its text; null: none
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class ClickedBoxes : public RosterTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickedBoxes, SelectTheirWholeText) {
    const ClickCase& c = GetParam();
    QWidget* window = nullptr;
    const std::string open = c.open;
    if (open == "edit wrestler" || open == "edit title") {
        const RecordKind kind = open == "edit wrestler" ? RecordKind::Wrestler : RecordKind::Title;
        if (kind == RecordKind::Wrestler) {
            world.AddWrestler("Hulk Hogan");
        } else {
            ASSERT_TRUE(world.model.Add<TitleRecord>({"World Heavyweight", "True", "False"}).ok());
        }
        OpenRoster(kind);
        Select(kind == RecordKind::Wrestler ? QStringLiteral("Hulk Hogan")
                                            : QStringLiteral("World Heavyweight"));
        Click(Roster(), "cmdEdit");
        window = kind == RecordKind::Wrestler ? static_cast<QWidget*>(WrestlerEditor())
                                              : static_cast<QWidget*>(TitleEditor());
    } else {
        Trigger(&main, c.open);
        window = main.findChild<QWidget*>(QString::fromLatin1(c.window));
    }
    ASSERT_NE(window, nullptr);
    testing::Active(window);
    std::vector<const char*> boxes = c.selecting;
    if (c.keeping) {
        boxes.push_back(c.keeping);
    }
    for (const char* name : boxes) {
        auto* box = Child<QLineEdit>(window, name);
        ASSERT_FALSE(box->text().isEmpty()) << name;
        // Inside the text, past its first letters.
        const QPoint inside(box->width() / 2 < 40 ? box->width() / 2 : 40, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, inside);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_FALSE(box->hasFocus()) << name;
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, inside);
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus()) << name;
        if (name == c.keeping) {
            EXPECT_FALSE(box->hasSelectedText()) << name;
            EXPECT_GT(box->cursorPosition(), 0) << name;
        } else {
            EXPECT_EQ(box->selectedText(), box->text()) << name;
            EXPECT_EQ(box->cursorPosition(), 0) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editors, ClickedBoxes,
    ::testing::Values(ClickCase{"WrestlerEditor",
                                "edit wrestler",
                                "frmWrestler",
                                {"txtName", "txtTown", "txtIntro", "txtHeight", "txtWeight",
                                 "txtWins", "txtLosses"},
                                "txtFinisher"},
                      ClickCase{"TitleEditor", "edit title", "frmTitles", {"txtTitle"}, nullptr},
                      ClickCase{"FedOptions",
                                "mnuFed_FedOptions",
                                "frmFedOptions",
                                {"txtName", "txtInitials", "txtOwner", "txtWebpage", "txtBGColor",
                                 "txtTXTColor"},
                                nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
