// The roster list while an editor is open: the record edited is left out
// of it, and every other change of the roster (made by another window, a
// match, New or Open) reaches the list as that change, around the row left
// out. Qt's model tester (see model_checks.h) checks every signal on the
// way.
#include <functional>

#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Fixture;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::World;
using ::tarrowby::testing::WriteFile;

struct ProxyCase {
    const char* name;
    std::function<void(World&)> change;
    QStringList shown;  // what the list shows after it
    friend void PrintTo(const ProxyCase& c, std::ostream* os) { *os << c.name; }
};

// Al, Bob, Cy, Dee and Eve, the wrestler editor open on Cy.
class WhileCyIsEdited : public RosterTest, public ::testing::WithParamInterface<ProxyCase> {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        for (const char* name : {"Al", "Bob", "Cy", "Dee", "Eve"}) {
            world.AddWrestler(name);
        }
        OpenRoster(RecordKind::Wrestler);
        Select(QStringLiteral("Cy"));
        Click(Roster(), "cmdEdit");
        ASSERT_NE(WrestlerEditor(), nullptr);
        ASSERT_EQ(ListNames(), QStringList({"Al", "Bob", "Dee", "Eve"}));
    }
};

// Renames the wrestler now named `from`.
void Rename(World& world, const char* from, const char* to) {
    const std::optional<Position> at = world.doc().FindWrestlerByName(from);
    ASSERT_TRUE(at);
    WrestlerRecord renamed = world.doc().Wrestler(*at);
    renamed.Name = to;
    ASSERT_TRUE(
        world.model
            .Update<WrestlerRecord>(world.WrestlerAt(*at), world.doc().Wrestler(*at), renamed)
            .ok());
}

void Remove(World& world, const char* name) {
    const std::optional<Position> at = world.doc().FindWrestlerByName(name);
    ASSERT_TRUE(at);
    world.model.Remove<WrestlerRecord>(world.WrestlerAt(*at));
}

TEST_P(WhileCyIsEdited, TheListShowsEveryOtherChange) {
    // The list's model, held apart: New and Open close the list's window,
    // and its rows must still be right until it goes.
    QAbstractItemModel* shown = List()->model();
    GetParam().change(world);
    QStringList names;
    for (int row = 0; row < shown->rowCount(); ++row) {
        names << shown->index(row, 0).data().toString();
    }
    EXPECT_EQ(names, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WhileCyIsEdited,
    ::testing::Values(
        ProxyCase{"AddBeforeIt",
                  [](World& w) { w.AddWrestler("Ab"); },
                  {"Ab", "Al", "Bob", "Dee", "Eve"}},
        ProxyCase{"AddAfterIt",
                  [](World& w) { w.AddWrestler("Zed"); },
                  {"Al", "Bob", "Dee", "Eve", "Zed"}},
        ProxyCase{
            "AddItsTwin", [](World& w) { w.AddWrestler("Cy"); }, {"Al", "Bob", "Cy", "Dee", "Eve"}},
        ProxyCase{"RemoveBeforeIt", [](World& w) { Remove(w, "Bob"); }, {"Al", "Dee", "Eve"}},
        ProxyCase{"RemoveAfterIt", [](World& w) { Remove(w, "Dee"); }, {"Al", "Bob", "Eve"}},
        ProxyCase{"RenameAcrossItDownwards",
                  [](World& w) { Rename(w, "Al", "Di"); },
                  {"Bob", "Dee", "Di", "Eve"}},
        ProxyCase{"RenameAcrossItUpwards",
                  [](World& w) { Rename(w, "Eve", "Ace"); },
                  {"Ace", "Al", "Bob", "Dee"}},
        ProxyCase{"RenameIntoItsPlace",
                  [](World& w) { Rename(w, "Eve", "Ca"); },
                  {"Al", "Bob", "Ca", "Dee"}},
        ProxyCase{"RenameOntoItsPlace",
                  [](World& w) { Rename(w, "Eve", "Cz"); },
                  {"Al", "Bob", "Cz", "Dee"}},
        ProxyCase{
            "RenameBesideIt", [](World& w) { Rename(w, "Bob", "Bz"); }, {"Al", "Bz", "Dee", "Eve"}},
        ProxyCase{
            "RenameIt", [](World& w) { Rename(w, "Cy", "Ace"); }, {"Al", "Bob", "Dee", "Eve"}},
        ProxyCase{"RenameItAcrossTheOthers",
                  [](World& w) { Rename(w, "Cy", "Zed"); },
                  {"Al", "Bob", "Dee", "Eve"}},
        ProxyCase{"New", [](World& w) { w.model.New(); }, {}},
        ProxyCase{"Open",
                  [](World& w) {
                      WriteFile(w.dir.File("other.tbf"), Fixture("other_means.tbf"));
                      ASSERT_TRUE(w.model.Open(w.dir.File("other.tbf")).ok());
                  },
                  {"Al", "Bob"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
