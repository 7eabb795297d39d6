// What a screen reader hears as a window opens: the window itself first,
// then its focus; not each box being filled before the window shows.
#include <QAccessible>
#include <QApplication>

#include "heard_events.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::Heard;
using ::tarrowby::testing::Recorder;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::Trigger;

bool IsIn(const QObject* object, const QWidget* window) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->window() == window;
}

// The events a screen reader hears about `window` and its controls.
std::vector<Heard> HeardAbout(const Recorder& recorder, const QWidget* window) {
    std::vector<Heard> about;
    for (const Heard& h : recorder.heard) {
        if (h.reaches && IsIn(h.object, window)) {
            about.push_back(h);
        }
    }
    return about;
}

struct OpeningCase {
    const char* name;
    const char* how;  // the button of the roster list that opens the editor
    int records;      // wrestlers in the roster, the first one selected
    friend void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }
};

class OpeningTheEditor : public RosterTest, public ::testing::WithParamInterface<OpeningCase> {};

// Opening the wrestler editor, new or on a record, the reader hears the
// window come on the screen before anything of its controls, then the
// focus on the name box; it never hears a box filled, a choice made, a
// label named or a control enabled while the window was being built.
TEST_P(OpeningTheEditor, TheReaderHearsTheWindowFirstAndNoFilling) {
    for (int i = 0; i < GetParam().records; ++i) {
        world.AddWrestler(i == 0 ? "Al" : "Bo");
    }
    frmEdit* roster = OpenRoster(RecordKind::Wrestler);
    if (GetParam().records > 0) {
        Select("Al");
    }
    Recorder recorder;
    Click(roster, GetParam().how);
    frmWrestler* editor = WrestlerEditor();
    ASSERT_NE(editor, nullptr);
    testing::Active(editor);
    const std::vector<Heard> heard = HeardAbout(recorder, editor);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().object, editor);
    EXPECT_EQ(heard.front().type, QAccessible::ObjectShow);
    bool focused = false;
    for (const Heard& h : heard) {
        focused |= h.type == QAccessible::Focus && h.object == Child<QLineEdit>(editor, "txtName");
        if (h.object == editor) {
            continue;  // the window's own state: active, say
        }
        const bool filling =
            h.type == QAccessible::NameChanged || h.type == QAccessible::ValueChanged ||
            h.type == QAccessible::TextInserted || h.type == QAccessible::TextRemoved ||
            h.type == QAccessible::TextUpdated || h.type == QAccessible::StateChanged;
        EXPECT_FALSE(filling) << "event " << h.type << " about "
                              << h.object->objectName().toStdString();
    }
    EXPECT_TRUE(focused) << "the name box's focus is not told";
}

INSTANTIATE_TEST_SUITE_P(Editors, OpeningTheEditor,
                         ::testing::Values(OpeningCase{"Add", "cmdAdd", 0},
                                           OpeningCase{"Edit", "cmdEdit", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The move list editor opened on a file: the reader hears its style box
// take the focus holding the file's style, and nothing of the boxes being
// filled (the window is on the screen, and active, while its dialog asks
// for the file).
TEST_F(RosterTest, TheMoveListEditorIsHeardWithItsStyleBoxFilled) {
    testing::WriteFile(world.dir.File("power.tbm"), "Power\r\n#A slams #R!\r\n");
    world.dialogs.answers = {world.Path("power.tbm")};
    world.dialogs.runsEventLoop = true;
    Recorder recorder;
    Trigger(&main, "mnuDatabase_Moves");
    auto* editor = main.findChild<QWidget*>(QStringLiteral("frmMoves"));
    ASSERT_NE(editor, nullptr);
    testing::Active(editor);
    QApplication::processEvents();
    auto* style = Child<QLineEdit>(editor, "Text1");
    EXPECT_EQ(QApplication::focusWidget(), style);
    QStringList focused;  // the style box's text each time its focus is told
    for (const Heard& h : HeardAbout(recorder, editor)) {
        if (h.object != style) {
            continue;
        }
        if (h.type == QAccessible::Focus) {
            focused << h.text;
        }
        EXPECT_FALSE(h.type == QAccessible::TextInserted || h.type == QAccessible::TextRemoved ||
                     h.type == QAccessible::TextUpdated)
            << "the style box heard being filled";
    }
    EXPECT_EQ(focused, QStringList({"Power"}));
}

// Once on the screen, a window's changes are heard, hidden or not: a
// reader that read it keeps up with it.
TEST_F(RosterTest, AWindowSeenOnceIsHeardWhileHidden) {
    Recorder recorder;
    frmEdit* roster = OpenRoster(RecordKind::Wrestler);
    auto* list = Child<QAbstractItemView>(roster, "List1");
    roster->hide();
    list->setAccessibleName(QStringLiteral("Titles"));
    ASSERT_FALSE(recorder.heard.empty());
    EXPECT_TRUE(recorder.heard.back().reaches);
}

// The program (as these tests, set up as it is) passes its events to the
// desktop's screen readers through the filter above.
TEST(ScreenReaderEvents, TheProgramFiltersWhatReadersHear) {
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(installed);
    EXPECT_NE(installed, nullptr);
}

}  // namespace
}  // namespace tarrowby
