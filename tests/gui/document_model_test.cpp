#include "gui/document/document_model.h"

#include <QSignalSpy>
#include <functional>

#include "core/document/federation_file.h"
#include "window_test.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Fixture;
using ::tarrowby::testing::World;
using ::tarrowby::testing::WriteFile;

std::vector<std::string> Names(const FederationDocument& doc) {
    std::vector<std::string> names;
    for (const WrestlerRecord& w : doc.Wrestlers()) {
        names.push_back(w.Name);
    }
    return names;
}

// An editor is open on Bob of the roster Al, Bob, Cy; something else happens
// to the document; then the user, who renamed Bob to Robert (and perhaps
// typed counts), presses Ok. The document afterwards is checked whole.
struct CrossWindowCase {
    const char* name;
    std::function<void(World&)> meanwhile;
    std::vector<std::pair<std::string WrestlerRecord::*, std::string>> typed;
    bool okStores;
    std::vector<std::string> names;  // the roster afterwards
    const char* robertWins;          // Robert's Wins afterwards, when he is there
    const char* robertLosses;
    friend void PrintTo(const CrossWindowCase& c, std::ostream* os) { *os << c.name; }
};

class CrossWindow : public ::testing::TestWithParam<CrossWindowCase> {
  protected:
    World world;

    void SetUp() override {
        WriteFile(world.dir.File("power.tbm"), Fixture("power.tbm"));
        for (const char* name : {"Al", "Bob", "Cy"}) {
            world.AddWrestler(name, world.dir.File("power.tbm"));
        }
    }
};

// Bob (position 2) beats Al in a one-move match.
void BobBeatsAl(World& world) {
    world.random.draws = {0.0, 0.0};
    ASSERT_TRUE(world.model
                    .PlayMatch(world.WrestlerAt(2), world.WrestlerAt(1), 1, WinnerChoice::Wrestler1,
                               world.random, world.dir.path())
                    .ok());
}

TEST_P(CrossWindow, OkWritesOnlyIntoItsOwnRecordAndOnlyWhatTheUserChanged) {
    const CrossWindowCase& c = GetParam();
    const RecordId bob = world.doc().WrestlerId(2);
    const WrestlerRecord opened = world.doc().Wrestler(2);
    WrestlerRecord edited = opened;
    edited.Name = "Robert";
    for (const auto& [field, value] : c.typed) {
        edited.*field = value;
    }

    c.meanwhile(world);
    const FederationDocument before = world.doc();
    const bool modifiedBefore = world.model.Modified();
    Status ok = world.model.UpdateWrestler(bob, opened, edited);

    EXPECT_EQ(ok.ok(), c.okStores) << ok.reason();
    if (!c.okStores) {
        EXPECT_FALSE(ok.reason().empty());
        EXPECT_EQ(world.doc().Wrestlers(), before.Wrestlers());
        EXPECT_EQ(world.model.Modified(), modifiedBefore);
    }
    EXPECT_EQ(Names(world.doc()), c.names);
    if (std::optional<Position> robert = world.doc().FindWrestlerByName("Robert")) {
        EXPECT_EQ(world.doc().Wrestler(*robert).Wins, c.robertWins);
        EXPECT_EQ(world.doc().Wrestler(*robert).Losses, c.robertLosses);
        EXPECT_EQ(world.doc().Wrestler(*robert).Town, opened.Town);
        EXPECT_TRUE(world.model.Modified());
    }
}

using Names_ = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Cases, CrossWindow,
    ::testing::Values(
        CrossWindowCase{
            "NothingElse", [](World&) {}, {}, true, Names_{"Al", "Robert", "Cy"}, "0", "0"},
        CrossWindowCase{"AnEarlierRecordRemoved",
                        [](World& w) { w.model.Remove(RecordKind::Wrestler, w.WrestlerAt(1)); },
                        {},
                        true,
                        Names_{"Robert", "Cy"},
                        "0",
                        "0"},
        CrossWindowCase{"ALaterRecordRemoved",
                        [](World& w) { w.model.Remove(RecordKind::Wrestler, w.WrestlerAt(3)); },
                        {},
                        true,
                        Names_{"Al", "Robert"},
                        "0",
                        "0"},
        CrossWindowCase{"ItsOwnRecordRemoved",
                        [](World& w) { w.model.Remove(RecordKind::Wrestler, w.WrestlerAt(2)); },
                        {},
                        false,
                        Names_{"Al", "Cy"},
                        "",
                        ""},
        CrossWindowCase{"ARecordAdded",
                        [](World& w) { w.AddWrestler("Dee"); },
                        {},
                        true,
                        Names_{"Al", "Robert", "Cy", "Dee"},
                        "0",
                        "0"},
        CrossWindowCase{"AMatchWonCountsUntouched",
                        BobBeatsAl,
                        {},
                        true,
                        Names_{"Al", "Robert", "Cy"},
                        "1",
                        "0"},
        CrossWindowCase{"AMatchWonWinsTypedByTheUser",
                        BobBeatsAl,
                        {{&WrestlerRecord::Wins, "10"}},
                        true,
                        Names_{"Al", "Robert", "Cy"},
                        "10",
                        "0"},
        CrossWindowCase{"AMatchWonLossesTypedByTheUser",
                        BobBeatsAl,
                        {{&WrestlerRecord::Losses, "3"}},
                        true,
                        Names_{"Al", "Robert", "Cy"},
                        "1",
                        "3"},
        CrossWindowCase{
            "NewMeanwhile", [](World& w) { w.model.New(); }, {}, false, Names_{}, "", ""},
        CrossWindowCase{"OpenMeanwhile",
                        [](World& w) {
                            const std::string path = w.dir.File("other.tbf");
                            WriteFile(path, Fixture("other_means.tbf"));
                            ASSERT_TRUE(w.model.Open(path).ok());
                        },
                        {},
                        false,
                        Names_{"Al", "Bob"},
                        "",
                        ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every change is announced and sets Modified; New and Open announce the
// replacement before and after it.
TEST(DocumentModel, AnnouncesEveryChange) {
    World world;
    DocumentModel& model = world.model;
    QSignalSpy added(&model, &DocumentModel::recordAdded);
    QSignalSpy changed(&model, &DocumentModel::recordChanged);
    QSignalSpy removed(&model, &DocumentModel::recordRemoved);
    QSignalSpy federation(&model, &DocumentModel::federationChanged);
    QSignalSpy modified(&model, &DocumentModel::modifiedChanged);
    QSignalSpy aboutToReplace(&model, &DocumentModel::aboutToReplace);
    QSignalSpy replaced(&model, &DocumentModel::replaced);

    RecordId title{};
    ASSERT_TRUE(model.AddTitle({"World", "True", "False"}, &title).ok());
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added[0][0].value<RecordKind>(), RecordKind::Title);
    EXPECT_EQ(added[0][1].value<RecordId>(), title);
    EXPECT_TRUE(model.Modified());
    EXPECT_EQ(modified.count(), 1);

    ASSERT_TRUE(
        model.UpdateTitle(title, {"World", "True", "False"}, {"Belt", "True", "False"}).ok());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.doc().Title(1).Title, "Belt");

    FederationRecord renamed;
    renamed.Name = "Extreme";
    ASSERT_TRUE(model.UpdateFederation(FederationRecord{}, renamed).ok());
    EXPECT_EQ(federation.count(), 1);
    EXPECT_EQ(model.doc().FederationCaption(), "Extreme (New Fed)");

    model.Remove(RecordKind::Title, title);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].value<RecordId>(), title);
    model.Remove(RecordKind::Title, title);  // gone already: nothing happens
    EXPECT_EQ(removed.count(), 1);

    ASSERT_TRUE(model.Save(world.dir.File("fed.tbf")).ok());
    EXPECT_FALSE(model.Modified());
    EXPECT_EQ(modified.count(), 2);

    EXPECT_FALSE(model.Open(world.dir.File("missing.tbf")).ok());
    EXPECT_EQ(aboutToReplace.count(), 0);
    EXPECT_EQ(model.doc().FederationCaption(), "Extreme (New Fed)");
    ASSERT_TRUE(model.Open(world.dir.File("fed.tbf")).ok());
    EXPECT_EQ(aboutToReplace.count(), 1);
    EXPECT_EQ(replaced.count(), 1);
    model.New();
    EXPECT_EQ(aboutToReplace.count(), 2);
    EXPECT_EQ(model.doc().FederationCaption(), "New Federation (New Fed)");
}

TEST(DocumentModel, AMatchIsAnnouncedLikeAnyOtherChange) {
    World world;
    WriteFile(world.dir.File("power.tbm"), Fixture("power.tbm"));
    const RecordId al = world.AddWrestler("Al", world.dir.File("power.tbm"));
    const RecordId bob = world.AddWrestler("Bob", world.dir.File("power.tbm"));
    world.MarkSaved();
    QSignalSpy changed(&world.model, &DocumentModel::recordChanged);
    QSignalSpy modified(&world.model, &DocumentModel::modifiedChanged);
    world.random.draws = {0.0, 0.0};
    ASSERT_TRUE(
        world.model.PlayMatch(al, bob, 1, WinnerChoice::Wrestler2, world.random, world.dir.path())
            .ok());
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][1].value<RecordId>(), bob);
    EXPECT_EQ(changed[1][1].value<RecordId>(), al);
    ASSERT_EQ(modified.count(), 1);
    EXPECT_TRUE(modified[0][0].toBool());
    EXPECT_EQ(world.doc().Wrestler(2).Wins, "1");
    EXPECT_EQ(world.doc().Wrestler(1).Losses, "1");
}

}  // namespace
}  // namespace tarrowby
