// What a screen reader hears as the user moves through a list: each entry
// the user moves to, named by its own text, not only the list.
#include <QAccessible>
#include <QListWidget>

#include "gui/movelists/frm_moves.h"
#include "heard_events.h"
#include "roster_fixture.h"
#include "scratch_files.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::Heard;
using ::tarrowby::testing::Recorder;
using ::tarrowby::testing::RosterTest;

struct ListCase {
    const char* name;
    const char* list;  // object name
    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

class SpokenEntries : public RosterTest, public ::testing::WithParamInterface<ListCase> {
  protected:
    // Opens the window holding the list and gives the list.
    QAbstractItemView* OpenList() {
        const std::string which = GetParam().name;
        world.AddWrestler("Al");
        world.AddWrestler("Bo");
        world.AddWrestler("Cy");
        for (const char* name : {"Belt", "Crown", "Cup"}) {
            TitleRecord title;
            title.Title = name;
            EXPECT_TRUE(world.model.Add<TitleRecord>(title).ok());
        }
        QWidget* window = &main;
        if (which == "WrestlerRoster") {
            window = OpenRoster(RecordKind::Wrestler);
        } else if (which == "TitleRoster") {
            window = OpenRoster(RecordKind::Title);
        } else if (which == "MoveList") {
            testing::WriteFile(world.dir.File("three.tbm"), "Three\r\nm1\r\nm2\r\nm3\r\n");
            world.dialogs.answers = {world.Path("three.tbm")};
            testing::Trigger(&main, "mnuDatabase_Moves");
            window = main.findChild<frmMoves*>(QStringLiteral("frmMoves"));
            testing::Active(window);
        }
        auto* list = Child<QAbstractItemView>(window, GetParam().list);
        list->setFocus();
        return list;
    }
};

// Down twice: each Down says the entry it moved to, by its own text, as a
// focus event on that entry of the list.
TEST_P(SpokenEntries, EachDownNamesTheEntryMovedTo) {
    QAbstractItemView* list = OpenList();
    Recorder recorder;
    QStringList expected;
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_TRUE(list->currentIndex().isValid());
        expected << list->currentIndex().data().toString();
    }
    EXPECT_NE(expected[0], expected[1]);
    EXPECT_EQ(recorder.FocusNames(list), expected);
    for (const Heard& h : recorder.heard) {
        if (h.type == QAccessible::Focus && h.object == list) {
            EXPECT_GE(h.child, 0) << "a focus event names the list, not an entry";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, SpokenEntries,
                         ::testing::Values(ListCase{"WrestlerRoster", "List1"},
                                           ListCase{"TitleRoster", "List1"},
                                           ListCase{"CommandList", "lstFed"},
                                           ListCase{"MoveList", "List1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The roster list names the second of three entries after two Downs from
// the first, and each entry the selection moves to is named too.
TEST_F(RosterTest, RosterListSaysTheSecondEntryAfterTwoDowns) {
    world.AddWrestler("Al");
    world.AddWrestler("Bo");
    world.AddWrestler("Cy");
    frmEdit* roster = OpenRoster(RecordKind::Wrestler);
    auto* list = Child<QAbstractItemView>(roster, "List1");
    list->setFocus();
    list->setCurrentIndex({});
    Recorder recorder;
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().data().toString(), "Bo");
    ASSERT_FALSE(recorder.FocusNames(list).isEmpty());
    EXPECT_EQ(recorder.FocusNames(list).back(), "Bo");
    bool selected = false;
    for (const Heard& h : recorder.heard) {
        selected |= h.object == list && h.name == "Bo" &&
                    (h.type == QAccessible::SelectionAdd || h.type == QAccessible::Selection);
    }
    EXPECT_TRUE(selected);
}

}  // namespace
}  // namespace tarrowby
