// Every way out of every editor: Ok, Enter and Alt+O store what was typed;
// Cancel, Alt+C, Esc and the close box leave the document as it was. A
// record's entry leaves the roster list while it is edited and comes back
// selected, however the editor closes.
#include <QApplication>
#include <functional>

#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::Trigger;

class EditorsExits;

// One editor: how it is opened and typed into, its buttons, and what must
// hold before it is left and after (`stored`: the way out stores).
struct EditorCase {
    const char* name;
    const char* ok;
    const char* cancel;
    std::function<QWidget*(EditorsExits&)> open;
    std::function<void(EditorsExits&, bool stored)> after;
    friend void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.name; }
};

struct ExitCase {
    const char* name;
    bool stores;
    std::function<void(QWidget* editor, const EditorCase& editorCase)> leave;
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

class EditorsExits : public RosterTest,
                     public ::testing::WithParamInterface<std::tuple<EditorCase, ExitCase>> {
  public:
    using RosterTest::Click;
    using RosterTest::DoubleClick;
    using RosterTest::FedOptions;
    using RosterTest::ListNames;
    using RosterTest::OpenRoster;
    using RosterTest::Roster;
    using RosterTest::Select;
    using RosterTest::Selected;
    using RosterTest::TitleEditor;
    using RosterTest::TypeInto;
    using RosterTest::WrestlerEditor;
    testing::World& World() { return world; }
    frmMain& Main() { return main; }
};

TEST_P(EditorsExits, StoreOnlyOnOk) {
    const auto& [editorCase, exit] = GetParam();
    QWidget* editor = editorCase.open(*this);
    ASSERT_NE(editor, nullptr);
    exit.leave(editor, editorCase);
    testing::DeleteClosedWindows();
    editorCase.after(*this, exit.stores);
}

// The wrestler editor on the first of two wrestlers named Twin, opened by
// a double-click on the second Twin entry; the user types Robert.
QWidget* OpenTwin(EditorsExits& t) {
    t.World().AddWrestler("Twin");
    t.World().AddWrestler("Al");
    t.World().AddWrestler("Twin");
    t.OpenRoster(RecordKind::Wrestler);
    t.DoubleClick(QStringLiteral("Twin"), 1);
    frmWrestler* editor = t.WrestlerEditor();
    testing::Active(editor);
    EXPECT_EQ(t.World().session.EditMode, "edit");
    EXPECT_EQ(t.World().session.WrestlerEditIndex, t.World().doc().WrestlerId(1));
    EXPECT_EQ(t.ListNames(), QStringList({"Al", "Twin"}));
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(editor, "txtName"));
    t.TypeInto(editor, "txtName", QStringLiteral("Robert"));
    return editor;
}

void AfterTwin(EditorsExits& t, bool stored) {
    const char* nameAfter = stored ? "Robert" : "Twin";
    EXPECT_EQ(t.WrestlerEditor(), nullptr);
    EXPECT_EQ(t.World().doc().Wrestler(1).Name, nameAfter);
    EXPECT_EQ(t.World().doc().Wrestler(3).Name, "Twin");
    EXPECT_EQ(t.World().doc().WrestlerCount(), 3);
    QStringList expected = {"Al", "Twin", QString::fromUtf8(nameAfter)};
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(t.ListNames(), expected);
    EXPECT_EQ(t.Selected(), nameAfter);
}

// The title editor on World, a singles title; the user types Renamed.
QWidget* OpenWorld(EditorsExits& t) {
    EXPECT_TRUE(t.World().model.Add<TitleRecord>({"World", "True", "False"}).ok());
    t.World().MarkSaved();
    t.OpenRoster(RecordKind::Title);
    t.Select(QStringLiteral("World"));
    t.Click(t.Roster(), "cmdEdit");
    frmTitles* editor = t.TitleEditor();
    testing::Active(editor);
    EXPECT_TRUE(t.ListNames().isEmpty());  // out of the list while edited
    EXPECT_TRUE(Child<QRadioButton>(editor, "Option1")->isChecked());
    t.TypeInto(editor, "txtTitle", QStringLiteral("Renamed"));
    return editor;
}

void AfterWorld(EditorsExits& t, bool stored) {
    const char* nameAfter = stored ? "Renamed" : "World";
    EXPECT_EQ(t.TitleEditor(), nullptr);
    EXPECT_EQ(t.World().doc().Title(1), (TitleRecord{nameAfter, "True", "False"}));
    EXPECT_EQ(t.ListNames(), QStringList({nameAfter}));
    EXPECT_EQ(t.Selected(), nameAfter);
    EXPECT_EQ(t.World().model.Modified(), stored);
}

// Fed Options on a new federation; the user types Extreme as its name.
QWidget* OpenFedOptions(EditorsExits& t) {
    t.World().MarkSaved();
    Trigger(&t.Main(), "mnuFed_FedOptions");
    frmFedOptions* dialog = t.FedOptions();
    testing::Active(dialog);
    t.TypeInto(dialog, "txtName", QStringLiteral("Extreme"));
    return dialog;
}

void AfterFedOptions(EditorsExits& t, bool stored) {
    FederationRecord expected;
    if (stored) {
        expected.Name = "Extreme";
    }
    EXPECT_EQ(t.FedOptions(), nullptr);
    EXPECT_EQ(t.World().doc().Fed(1), expected);
    EXPECT_EQ(Child<QGroupBox>(&t.Main(), "Frame1")->title(),
              stored ? "Extreme (New Fed)" : "New Federation (New Fed)");
    EXPECT_EQ(t.World().model.Modified(), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Exits, EditorsExits,
    ::testing::Combine(
        ::testing::Values(EditorCase{"Wrestler", "cmdOK", "cmdCancel", OpenTwin, AfterTwin},
                          EditorCase{"Title", "Command1", "cmdCancel", OpenWorld, AfterWorld},
                          EditorCase{"FedOptions", "Command1", "Command2", OpenFedOptions,
                                     AfterFedOptions}),
        ::testing::Values(
            ExitCase{"Ok", true,
                     [](QWidget* e, const EditorCase& c) { Child<QPushButton>(e, c.ok)->click(); }},
            ExitCase{"Enter", true,
                     [](QWidget* e, const EditorCase&) { QTest::keyClick(e, Qt::Key_Return); }},
            ExitCase{"AltO", true,
                     [](QWidget* e, const EditorCase&) { testing::AccessKey(e, Qt::Key_O); }},
            ExitCase{"Cancel", false,
                     [](QWidget* e, const EditorCase& c) {
                         Child<QPushButton>(e, c.cancel)->click();
                     }},
            ExitCase{"AltC", false,
                     [](QWidget* e, const EditorCase&) { testing::AccessKey(e, Qt::Key_C); }},
            ExitCase{"Escape", false,
                     [](QWidget* e, const EditorCase&) { QTest::keyClick(e, Qt::Key_Escape); }},
            ExitCase{"CloseBox", false, [](QWidget* e, const EditorCase&) { e->close(); }})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace tarrowby
