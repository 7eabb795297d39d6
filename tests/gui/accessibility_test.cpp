// What a screen reader reads: every input named by its label (or by its
// frame, where that is its only label), every list by its frame's caption.
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <memory>

#include "gui/match/frm_one_on_one.h"
#include "gui/movelists/frm_moves.h"
#include "heard_events.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::Recorder;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::Trigger;

QString NameOf(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The inputs a user reaches: text boxes (but a combo box's own), combo
// boxes, lists (but a combo box's drop-down), scroll bars, check boxes and
// option buttons.
QList<QWidget*> Inputs(QWidget* window) {
    QList<QWidget*> inputs;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool inCombo =
            qobject_cast<QComboBox*>(w->parentWidget()) ||
            (w->parentWidget() && w->parentWidget()->inherits("QComboBoxPrivateContainer"));
        // A list's own scroll bars are part of the list.
        const bool inScrollArea =
            w->parentWidget() && w->parentWidget()->objectName().startsWith("qt_scrollarea");
        if (inCombo || inScrollArea) {
            continue;
        }
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractSlider*>(w) ||
            qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            inputs << w;
        }
    }
    return inputs;
}

// Every window is a window or a dialog to a screen reader, the move list
// editor (a plain widget) too.
TEST_F(RosterTest, EveryWindowIsAWindowOrADialogToAScreenReader) {
    world.AddWrestler("Al");
    world.AddWrestler("Bo");
    const std::pair<const char*, const char*> windows[] = {
        {"", ""},
        {"mnuDatabase_Moves", "frmMoves"},
        {"mnuFed_Wrestlers", "frmEdit"},
        {"add wrestler", "frmWrestler"},
        {"mnuFed_BookCard", "frmOneOnOne"},
    };
    for (const auto& [how, name] : windows) {
        QWidget* window = OpenWindow(how, name);
        ASSERT_NE(window, nullptr) << name;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_TRUE(face->role() == QAccessible::Window || face->role() == QAccessible::Dialog)
            << name << " has role " << face->role();
    }
}

// The menus are Qt's popup menus to a screen reader: as the keys move
// through a menu and into its submenu, each item they land on is told with
// its text, and read with its shortcut.
TEST_F(RosterTest, MenuItemsAreToldAsTheKeysMoveThroughThem) {
    Child<QListWidget>(&main, "lstFed")->setFocus();
    Recorder recorder;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right}) {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, key);
    }
    auto* fed = Child<QMenu>(&main, "mnuFed");
    auto* edit = Child<QMenu>(&main, "mnuFed_Edit");
    EXPECT_EQ(recorder.FocusNames(fed), QStringList({"Fed Options", "Edit", "Book Card", "Edit"}));
    EXPECT_EQ(recorder.FocusNames(edit), QStringList({"Wrestlers"}));

    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(fed);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        ASSERT_NE(item, nullptr);
        if (item->role() == QAccessible::MenuItem) {
            items << item->text(QAccessible::Name) + "/" + item->text(QAccessible::Accelerator);
        }
    }
    EXPECT_EQ(items, QStringList({"Fed Options/Alt+F", "Edit/Alt+E", "Book Card/Ctrl+B",
                                  "Rankings/Alt+R"}));
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

// A context menu (a text box's own) is a popup menu of its items too.
TEST_F(RosterTest, AContextMenuIsAPopupMenuOfItems) {
    OpenRoster(RecordKind::Wrestler);
    Click(Roster(), "cmdAdd");
    auto* name = Child<QLineEdit>(WrestlerEditor(), "txtName");
    std::unique_ptr<QMenu> context(name->createStandardContextMenu());
    context->setParent(name, Qt::Popup);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(context.get());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::PopupMenu);
    ASSERT_GT(face->childCount(), 0);
    EXPECT_EQ(face->child(0)->role(), QAccessible::MenuItem);
}

// A box that selects its text as it gets the focus is read with its whole
// value: the focus is told with the value selected already, the caret not
// moved, and nothing selects it again after (which a reader would read as
// a bare "selected").
struct SelectedCase {
    const char* name;
    const char* open;
    const char* window;
    const char* from;  // the control the key leaves
    Qt::Key key;
    const char* box;
    QString value;
    friend void PrintTo(const SelectedCase& c, std::ostream* os) { *os << c.name; }
};

class ReadWhole : public RosterTest, public ::testing::WithParamInterface<SelectedCase> {};

TEST_P(ReadWhole, ABoxSelectedOnFocusIsToldWithItsValueSelected) {
    WrestlerRecord al;
    al.Name = "Al";
    al.Wins = "12";
    al.Losses = "3";
    ASSERT_TRUE(world.model.Add<WrestlerRecord>(al).ok());
    QWidget* window = nullptr;
    if (std::string(GetParam().open) == "edit wrestler") {
        OpenRoster(RecordKind::Wrestler);
        Select("Al");
        Click(Roster(), "cmdEdit");
        window = WrestlerEditor();
    } else {
        window = OpenWindow(GetParam().open, GetParam().window);
    }
    ASSERT_NE(window, nullptr);
    testing::Active(window);
    auto* from = Child<QWidget>(window, GetParam().from);
    from->setFocus();
    QApplication::processEvents();
    Recorder recorder;
    QTest::keyClick(from, GetParam().key,
                    GetParam().key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::processEvents();
    auto* box = Child<QLineEdit>(window, GetParam().box);
    ASSERT_EQ(QApplication::focusWidget(), box);
    QStringList told;  // what was selected as each focus was told
    bool afterFocus = false;
    for (const testing::Heard& h : recorder.heard) {
        if (h.object != box || !h.reaches) {
            continue;
        }
        // A caret moving in the box tells a reader the focus came there,
        // and it would not read the box as the focus comes.
        EXPECT_NE(h.type, QAccessible::TextCaretMoved) << "the caret moved";
        if (h.type == QAccessible::Focus) {
            told << h.selected;
            afterFocus = true;
        } else if (afterFocus) {
            EXPECT_FALSE(h.type == QAccessible::TextSelectionChanged ||
                         h.type == QAccessible::TextCaretMoved)
                << "selected again after its focus was told (event " << h.type << ")";
        }
    }
    EXPECT_EQ(told, QStringList({GetParam().value}));
    EXPECT_EQ(box->selectedText(), GetParam().value);
    EXPECT_EQ(box->cursorPosition(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ReadWhole,
    ::testing::Values(SelectedCase{"Wins", "edit wrestler", "frmWrestler", "Charisma_Scroll",
                                   Qt::Key_Tab, "txtWins", "12"},
                      SelectedCase{"Losses", "edit wrestler", "frmWrestler", "txtWins", Qt::Key_Tab,
                                   "txtLosses", "3"},
                      SelectedCase{"TxtColorBackFromOk", "mnuFed_FedOptions", "frmFedOptions",
                                   "Command1", Qt::Key_Backtab, "txtTXTColor", "white"}),
    [](const auto& info) { return std::string(info.param.name); });

// The buttons that do nothing yet are no Tab stops, and say what they do.
TEST_F(RosterTest, ButtonsThatDoNothingAreNoTabStopsAndSaySo) {
    world.AddWrestler("Al");
    OpenRoster(RecordKind::Wrestler);
    QWidget* roster = Roster();
    Select("Al");
    Click(roster, "cmdEdit");
    for (const auto& [window, idle] :
         {std::pair<QWidget*, QStringList>{WrestlerEditor(), {"cmdHTML", "cmdEXPORT"}},
          std::pair<QWidget*, QStringList>{roster, {"cmdImport"}}}) {
        ASSERT_NE(window, nullptr);
        testing::Active(window);
        QStringList visited;
        for (int tab = 0; tab < 40; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        for (const QString& name : idle) {
            auto* button = Child<QPushButton>(window, name);
            EXPECT_TRUE(button->isVisible()) << name.toStdString();
            EXPECT_FALSE(visited.contains(name)) << name.toStdString() << " is a Tab stop";
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->text(QAccessible::Description), "Does nothing yet");
        }
        if (window == WrestlerEditor()) {
            Click(window, "cmdCancel");
        }
    }
}

// The move list box is a Tab stop that cannot be typed into, read with the
// list's style and, as its description, the list file's path; after Browse
// it takes the focus, read with the list chosen.
TEST_F(RosterTest, TheMoveListBoxIsReadWithItsPathAndTheListBrowseChose) {
    testing::WriteFile(world.dir.File("flyer.tbm"), "Flyer\r\n#A flies at #R!\r\n");
    world.AddWrestler("Al", world.dir.File("power.tbm"));
    OpenRoster(RecordKind::Wrestler);
    Select("Al");
    Click(Roster(), "cmdEdit");
    frmWrestler* editor = WrestlerEditor();
    ASSERT_NE(editor, nullptr);
    testing::Active(editor);
    auto* box = Child<QLineEdit>(editor, "txtMoveList");
    Child<QComboBox>(editor, "cmbManager")->lineEdit()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "typed");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->state().readOnly);
    EXPECT_EQ(face->text(QAccessible::Name), "Move List");
    EXPECT_EQ(face->text(QAccessible::Value), "Default");
    EXPECT_EQ(face->text(QAccessible::Description), world.Path("power.tbm"));

    world.dialogs.answers = {world.Path("flyer.tbm")};
    Recorder recorder;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to Browse
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), box);
    QStringList told;
    for (const testing::Heard& h : recorder.heard) {
        if (h.object != box || !h.reaches) {
            continue;
        }
        if (h.type == QAccessible::Focus) {
            told << h.text + " / " + face->text(QAccessible::Description);
        }
        // Filled before its focus without a word: a reader takes the caret
        // moving in a box for the focus come there, and would not read it.
        EXPECT_FALSE(h.type == QAccessible::TextCaretMoved || h.type == QAccessible::TextInserted ||
                     h.type == QAccessible::TextRemoved || h.type == QAccessible::TextUpdated)
            << "the box heard being filled (event " << h.type << ")";
    }
    EXPECT_EQ(told, QStringList({"Flyer / " + world.Path("flyer.tbm")}));
    world.ExpectAllAnswered();
}

struct WindowCase {
    const char* name;
    const char* open;  // the menu item that opens it, or "add ..." through the roster list
    const char* window;
    std::map<std::string, QString> names;  // by object name
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenReaderNames : public RosterTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ScreenReaderNames, NameEveryInputByItsLabel) {
    world.AddWrestler("Al");
    world.AddWrestler("Bo");
    QWidget* window = OpenWindow(GetParam().open, GetParam().window);
    ASSERT_NE(window, nullptr);
    std::map<std::string, QString> named;
    for (QWidget* input : Inputs(window)) {
        named[input->objectName().toStdString()] = NameOf(input);
        // A combo box's text box, where the focus goes, and its drop-down
        // list read the same.
        if (auto* combo = qobject_cast<QComboBox*>(input); combo && combo->lineEdit()) {
            EXPECT_EQ(NameOf(combo->lineEdit()), NameOf(combo))
                << input->objectName().toStdString();
            EXPECT_EQ(NameOf(combo->view()), NameOf(combo)) << input->objectName().toStdString();
        }
    }
    EXPECT_EQ(named, GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenReaderNames,
    ::testing::Values(
        WindowCase{"Main", "", "", {{"lstFed", "New Federation (New Fed)"}}},
        WindowCase{"RosterList", "mnuFed_Wrestlers", "frmEdit", {{"List1", "Roster"}}},
        WindowCase{"WrestlerEditor",
                   "add wrestler",
                   "frmWrestler",
                   {{"txtName", "Name"},
                    {"txtTown", "Hometown"},
                    {"cmbAlign", "Alignment"},
                    {"txtIntro", "Intro"},
                    {"cmbManager", "Manager"},
                    {"txtMoveList", "Move List"},
                    {"cmbTitle", "Title"},
                    {"txtFinisher", "Finisher"},
                    {"cmbType", "Move Type"},
                    {"txtHeight", "Height"},
                    {"txtWeight", "Weight"},
                    {"Strength_Scroll", "Strength"},
                    {"Charisma_Scroll", "Charisma"},
                    {"txtWins", "Wins"},
                    {"txtLosses", "Losses"}}},
        WindowCase{"TitleEditor",
                   "add title",
                   "frmTitles",
                   {{"txtTitle", "Title Name"}, {"Option1", "Singles"}, {"Option2", "Team"}}},
        WindowCase{"FedOptions",
                   "mnuFed_FedOptions",
                   "frmFedOptions",
                   {{"txtName", "Fed Name"},
                    {"txtInitials", "Fed Initials"},
                    {"txtOwner", "Fed Owner"},
                    {"txtWebpage", "Webpage"},
                    {"chkHeaders", "Match Headers"},
                    {"chkS_Results", "Short Results"},
                    {"chkF_Results", "Full Results"},
                    {"chkM_Ratings", "Match Ratings"},
                    {"txtBGColor", "BGCOLOR"},
                    {"txtTXTColor", "TXTCOLOR"}}},
        WindowCase{"MoveListEditor",
                   "mnuDatabase_Moves",
                   "frmMoves",
                   {{"Text1", "Move Style"}, {"List1", "Moves List"}, {"txtMove", "Move Text"}}},
        WindowCase{"MatchCard",
                   "mnuFed_BookCard",
                   "frmOneOnOne",
                   {{"cmbWres1", "Wrestler 1"},
                    {"cmbWres2", "Wrestler 2"},
                    {"txtMoves", "# of Moves"},
                    {"cmbWinner", "Winner"},
                    {"cmbEnding", "Match Ending"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RosterTest, ComboBoxesReadTheirChoiceAsTheirValue) {
    OpenRoster(RecordKind::Wrestler);
    Click(Roster(), "cmdAdd");
    QAccessibleInterface* align =
        QAccessible::queryAccessibleInterface(Child<QComboBox>(WrestlerEditor(), "cmbAlign"));
    ASSERT_NE(align, nullptr);
    EXPECT_EQ(align->role(), QAccessible::ComboBox);
    EXPECT_EQ(align->text(QAccessible::Name), "Alignment");
    EXPECT_EQ(align->text(QAccessible::Value), "Face");
    EXPECT_EQ(align->childCount(), 2);
}

// The text a screen reader reads of a combo box itself (the desktop's
// accessibility bus carries a combo box's text, not Qt's value).
QString ReadText(QComboBox* box) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    QAccessibleTextInterface* text = face ? face->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}

// Every combo box gives its choice as its own text, as the user changes
// it too.
TEST_F(RosterTest, ComboBoxesGiveTheirChoiceAsTheirText) {
    world.AddWrestler("Al");
    world.AddWrestler("Bo");
    for (const auto& [how, name] :
         {std::pair{"add wrestler", "frmWrestler"}, std::pair{"mnuFed_BookCard", "frmOneOnOne"}}) {
        QWidget* window = OpenWindow(how, name);
        ASSERT_NE(window, nullptr) << name;
        for (QComboBox* box : window->findChildren<QComboBox*>()) {
            EXPECT_EQ(ReadText(box), box->currentText()) << box->objectName().toStdString();
        }
    }
    auto* align = Child<QComboBox>(WrestlerEditor(), "cmbAlign");
    EXPECT_EQ(ReadText(align), "Face");
    TypeInto(WrestlerEditor(), "cmbAlign", QStringLiteral("Heel"));
    EXPECT_EQ(ReadText(align), "Heel");
}

// The entry a screen reader reads as a combo box's list opens: the one
// selected in the list, as the box's accessible list gives it.
QString SelectedInList(QComboBox* box) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (!actions) {
        return QStringLiteral("<no actions>");
    }
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QAccessibleInterface* list = face->child(0);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QString read = QStringLiteral("<no list>");
    if (table) {
        const QList<QAccessibleInterface*> cells = table->selectedCells();
        read = cells.size() == 1 ? cells[0]->text(QAccessible::Name)
                                 : QStringLiteral("<%1 selected>").arg(cells.size());
    }
    actions->doAction(QAccessibleActionInterface::showMenuAction());  // closes it again
    return read;
}

// Every combo box opens on its entry: its list, as it opens, has the entry
// the box shows selected, for a new wrestler, an edited one, and the match
// card, so a reader has a current entry to read.
TEST_F(RosterTest, ComboBoxesOpenWithTheEntryTheyShowCurrent) {
    ASSERT_TRUE(world.model.Add<TitleRecord>({"World", "True", "False"}).ok());
    world.AddWrestler("Al");
    world.AddWrestler("Bo");
    WrestlerRecord al = world.doc().Wrestler(1);
    WrestlerRecord edited = al;
    edited.Align = "Neutral";
    edited.Title = "World";
    edited.Type = "Submission";
    ASSERT_TRUE(world.model.Update(world.doc().WrestlerId(1), al, edited).ok());
    struct Window {
        const char* how;
        const char* name;
        QStringList shown;  // the boxes' text, in the order of their names below
    };
    const char* boxes[] = {"cmbAlign",  "cmbManager", "cmbTitle", "cmbType",
                           "cmbEnding", "cmbWinner",  "cmbWres1", "cmbWres2"};
    for (const Window& w :
         {Window{"add wrestler", "frmWrestler", {"Face", "None", "None", "Knockout"}},
          Window{"edit Al", "frmWrestler", {"Neutral", "None", "World", "Submission"}},
          Window{"mnuFed_BookCard",
                 "frmOneOnOne",
                 {"", "", "", "", "Finisher In Ring", "Random", "Al", "Bo"}}}) {
        QWidget* window = nullptr;
        if (std::string(w.how) == "edit Al") {
            OpenRoster(RecordKind::Wrestler);
            Select(QStringLiteral("Al"));
            Click(Roster(), "cmdEdit");
            window = WrestlerEditor();
        } else {
            window = OpenWindow(w.how, w.name);
        }
        ASSERT_NE(window, nullptr) << w.how;
        for (qsizetype i = 0; i < w.shown.size(); ++i) {
            if (w.shown[i].isEmpty()) {
                continue;
            }
            auto* box = Child<QComboBox>(window, boxes[i]);
            EXPECT_EQ(box->currentText(), w.shown[i]) << w.how << ' ' << boxes[i];
            ASSERT_GE(box->currentIndex(), 0) << w.how << ' ' << boxes[i];
            EXPECT_EQ(box->itemText(box->currentIndex()), w.shown[i]) << w.how << ' ' << boxes[i];
            EXPECT_EQ(SelectedInList(box), w.shown[i]) << w.how << ' ' << boxes[i];
        }
        window->close();
        testing::DeleteClosedWindows();
    }
}

// The Strength and Charisma bars are labelled by their own frames, named
// by the bars' labels (not by the Stats frame around them).
TEST_F(RosterTest, TheBarsAreLabelledByTheirOwnNames) {
    OpenRoster(RecordKind::Wrestler);
    Click(Roster(), "cmdAdd");
    for (const auto& [bar, label] :
         {std::pair{"Strength_Scroll", "Strength"}, std::pair{"Charisma_Scroll", "Charisma"}}) {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(Child<QScrollBar>(WrestlerEditor(), bar));
        ASSERT_NE(face, nullptr) << bar;
        EXPECT_EQ(face->text(QAccessible::Name), label);
        const auto labels = face->relations(QAccessible::Label);
        ASSERT_FALSE(labels.isEmpty()) << bar;
        for (const auto& [by, relation] : labels) {
            EXPECT_EQ(by->text(QAccessible::Name), label) << bar;
        }
    }
}

TEST_F(RosterTest, TheCommandListIsNamedByTheCaptionAsItChanges) {
    FederationRecord fed;
    fed.Name = "Rock & Roll";
    fed.Initials = "RR";
    ASSERT_TRUE(world.model.UpdateFederation(FederationRecord{}, fed).ok());
    EXPECT_EQ(NameOf(Child<QListWidget>(&main, "lstFed")), "Rock & Roll (RR)");
    OpenRoster(RecordKind::Title);
    EXPECT_EQ(NameOf(List()), "Titles");
}

}  // namespace
}  // namespace tarrowby
