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

// The names come in position order, so one comparison checks who is there, how many there are and
// in which order.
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
    // Runs after the editor's copy of Bob is taken and before Ok.
    std::function<void(World&)> meanwhile;
    // Each pair is a pointer to a field and the text typed into it; these come on top of the
    // rename to Robert.
    std::vector<std::pair<std::string WrestlerRecord::*, std::string>> typed;
    // False when the record the editor was opened on no longer exists by the time of Ok.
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
        // The wrestlers name this file as their move list, so it has to be there before a case
        // plays a match.
        WriteFile(world.dir.File("power.tbm"), Fixture("power.tbm"));
        for (const char* name : {"Al", "Bob", "Cy"}) {
            world.AddWrestler(name, world.dir.File("power.tbm"));
        }
    }
};

// Bob (position 2) beats Al in a one-move match.
void BobBeatsAl(World& world) {
    // The match takes its random draws from this queue. Wrestler1 means the first one passed, here
    // position 2, so Bob wins and Al gets the loss.
    world.random.draws = {0.0, 0.0};
    ASSERT_TRUE(world.model
                    .PlayMatch(world.WrestlerAt(2), world.WrestlerAt(1), 1, WinnerChoice::Wrestler1,
                               world.random, world.dir.path())
                    .ok());
}

TEST_P(CrossWindow, OkWritesOnlyIntoItsOwnRecordAndOnlyWhatTheUserChanged) {
    const CrossWindowCase& c = GetParam();
    // The id is kept, not the position: once Al is removed, Bob stands at position 1, and position
    // 2 would be Cy.
    const RecordId bob = world.doc().WrestlerId(2);
    // The record as the editor first showed it. Update compares the edited record with this copy
    // to tell what the user changed.
    const WrestlerRecord opened = world.doc().Wrestler(2);
    WrestlerRecord edited = opened;
    edited.Name = "Robert";
    for (const auto& [field, value] : c.typed) {
        edited.*field = value;
    }

    c.meanwhile(world);
    // Taken after the other change, so a refused Ok is measured against the document as that
    // change left it.
    const FederationDocument before = world.doc();
    const bool modifiedBefore = world.model.Modified();
    // Only fields that differ between opened and edited are written. With Wins 0 in both and a
    // match won meanwhile, the document's 1 stays; with 10 typed, 10 replaces it.
    Status ok = world.model.Update<WrestlerRecord>(bob, opened, edited);

    EXPECT_EQ(ok.ok(), c.okStores) << ok.reason();
    // A refused Ok must give a reason and leave both the records and the Modified flag as they
    // were.
    if (!c.okStores) {
        EXPECT_FALSE(ok.reason().empty());
        EXPECT_EQ(world.doc().Wrestlers(), before.Wrestlers());
        EXPECT_EQ(world.model.Modified(), modifiedBefore);
    }
    EXPECT_EQ(Names(world.doc()), c.names);
    // In the refused cases nobody is called Robert, so this block is skipped; the comparison of
    // names above covers them.
    if (std::optional<Position> robert = world.doc().FindWrestlerByName("Robert")) {
        EXPECT_EQ(world.doc().Wrestler(*robert).Wins, c.robertWins);
        EXPECT_EQ(world.doc().Wrestler(*robert).Losses, c.robertLosses);
        // Town was not edited, so it must come through the update unchanged.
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
                        [](World& w) { w.model.Remove<WrestlerRecord>(w.WrestlerAt(1)); },
                        {},
                        true,
                        Names_{"Robert", "Cy"},
                        "0",
                        "0"},
        CrossWindowCase{"ALaterRecordRemoved",
                        [](World& w) { w.model.Remove<WrestlerRecord>(w.WrestlerAt(3)); },
                        {},
                        true,
                        Names_{"Al", "Robert"},
                        "0",
                        "0"},
        CrossWindowCase{"ItsOwnRecordRemoved",
                        [](World& w) { w.model.Remove<WrestlerRecord>(w.WrestlerAt(2)); },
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
                            // The opened file has a Bob at position 2 as well, the same name and
                            // place as the edited one. Ok must still be refused, because the id
                            // belonged to the replaced document.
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

// Every change is announced once, by its pair of notices, and sets
// Modified: a record's coming and going with its kind and positions, which
// fields of it changed with its identity, the federation by
// federationChanged; New and Open announce the replacement before and after
// it. The lists follow: rows of both orders for a record added or removed,
// their reset for New and Open.
TEST(DocumentModel, AnnouncesEveryChange) {
    World world;
    DocumentModel& model = world.model;
    NameListModel* sorted = &world.lists.Sorted(RecordKind::Title);
    NameListModel* table = &world.lists.Table(RecordKind::Title);
    QSignalSpy inserted(sorted, &QAbstractItemModel::rowsInserted);
    QSignalSpy tableInserted(table, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(sorted, &QAbstractItemModel::rowsRemoved);
    QSignalSpy tableRemoved(table, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(sorted, &QAbstractItemModel::modelReset);
    QSignalSpy aboutToAdd(&model, &DocumentModel::recordsAboutToBeAdded);
    QSignalSpy added(&model, &DocumentModel::recordsAdded);
    QSignalSpy aboutToRemove(&model, &DocumentModel::recordsAboutToBeRemoved);
    QSignalSpy gone(&model, &DocumentModel::recordsRemoved);
    QSignalSpy aboutToChange(&model, &DocumentModel::recordAboutToChange);
    QSignalSpy changed(&model, &DocumentModel::recordChanged);
    QSignalSpy sortedChanged(sorted, &QAbstractItemModel::dataChanged);
    QSignalSpy replaced(&model, &DocumentModel::replaced);
    QSignalSpy federation(&model, &DocumentModel::federationChanged);
    QSignalSpy modified(&model, &DocumentModel::modifiedChanged);
    QSignalSpy aboutToReplace(&model, &DocumentModel::aboutToReplace);

    RecordId title{};
    ASSERT_TRUE(model.Add(TitleRecord{"World", "True", "False"}, &title).ok());
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(tableInserted.count(), 1);
    ASSERT_EQ(aboutToAdd.count(), 1);
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added[0][0].value<RecordKind>(), RecordKind::Title);
    EXPECT_EQ(added[0][1].toInt(), 1);
    EXPECT_EQ(added[0][2].toInt(), 1);
    EXPECT_EQ(sorted->index(0).data(RecordIdRole).toULongLong(), static_cast<qulonglong>(title));
    EXPECT_TRUE(model.Modified());
    EXPECT_EQ(modified.count(), 1);

    ASSERT_TRUE(
        model.Update<TitleRecord>(title, {"World", "True", "False"}, {"Belt", "True", "False"})
            .ok());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(aboutToChange.count(), 1);
    EXPECT_EQ(sortedChanged.count(), 1);  // the rename, once
    EXPECT_EQ(changed[0][0].value<RecordKind>(), RecordKind::Title);
    EXPECT_EQ(changed[0][1].value<RecordId>(), title);
    EXPECT_EQ(changed[0][2].value<FieldMask>(), FieldBit(&TitleRecord::Title));
    EXPECT_EQ(model.doc().Title(1).Title, "Belt");
    ASSERT_TRUE(
        model.Update<TitleRecord>(title, {"Belt", "True", "False"}, {"Belt", "False", "True"})
            .ok());
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[1][2].value<FieldMask>(),
              FieldBit(&TitleRecord::Singles) | FieldBit(&TitleRecord::Team));
    EXPECT_EQ(sortedChanged.count(), 1);  // the list shows no kind

    FederationRecord renamed;
    renamed.Name = "Extreme";
    ASSERT_TRUE(model.UpdateFederation(FederationRecord{}, renamed).ok());
    EXPECT_EQ(federation.count(), 1);
    EXPECT_EQ(model.doc().FederationCaption(), "Extreme (New Fed)");

    model.Remove<TitleRecord>(title);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(tableRemoved.count(), 1);
    EXPECT_EQ(aboutToRemove.count(), 1);
    ASSERT_EQ(gone.count(), 1);
    EXPECT_EQ(gone[0][1].toInt(), 1);
    EXPECT_EQ(sorted->rowCount(), 0);
    model.Remove<TitleRecord>(title);  // gone already: nothing happens
    EXPECT_EQ(removed.count(), 1);

    ASSERT_TRUE(model.Save(world.dir.File("fed.tbf")).ok());
    EXPECT_FALSE(model.Modified());
    EXPECT_EQ(modified.count(), 2);

    EXPECT_FALSE(model.Open(world.dir.File("missing.tbf")).ok());
    EXPECT_EQ(aboutToReplace.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.doc().FederationCaption(), "Extreme (New Fed)");
    EXPECT_EQ(replaced.count(), 0);
    ASSERT_TRUE(model.Open(world.dir.File("fed.tbf")).ok());
    EXPECT_EQ(aboutToReplace.count(), 1);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    model.New();
    EXPECT_EQ(aboutToReplace.count(), 2);
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(model.doc().FederationCaption(), "New Federation (New Fed)");
}

TEST(DocumentModel, AMatchIsAnnouncedLikeAnyOtherChange) {
    World world;
    WriteFile(world.dir.File("power.tbm"), Fixture("power.tbm"));
    const RecordId al = world.AddWrestler("Al", world.dir.File("power.tbm"));
    const RecordId bob = world.AddWrestler("Bob", world.dir.File("power.tbm"));
    // Adding the wrestlers set Modified. Clearing it lets the match turn it on again, which is
    // what the modified spy waits for.
    world.MarkSaved();
    QSignalSpy changed(&world.model, &DocumentModel::recordChanged);
    QSignalSpy modified(&world.model, &DocumentModel::modifiedChanged);
    // Wrestler2 is the second one passed, so Bob wins this match.
    world.random.draws = {0.0, 0.0};
    ASSERT_TRUE(
        world.model.PlayMatch(al, bob, 1, WinnerChoice::Wrestler2, world.random, world.dir.path())
            .ok());
    // Both records change, the winner's announced first and the loser's after it.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][1].value<RecordId>(), bob);
    EXPECT_EQ(changed[1][1].value<RecordId>(), al);
    // Two records changed, but the flag went from false to true just once.
    ASSERT_EQ(modified.count(), 1);
    EXPECT_TRUE(modified[0][0].toBool());
    EXPECT_EQ(world.doc().Wrestler(2).Wins, "1");
    EXPECT_EQ(world.doc().Wrestler(1).Losses, "1");
}

// The wrestler editor's title choices follow only what concerns them: of
// the titles World (singles), Tag (team) and Zed (singles), a change comes
// in as the least change of the choices, and a change of a team title as
// none.
struct TitleChoiceCase {
    const char* name;
    std::function<void(World&)> change;
    QStringList choices;  // afterwards
    // These count signals, not rows: rowsInserted, rowsRemoved and dataChanged.
    int inserted;         // choices added, taken out and shown anew
    int removed;
    int redrawn;
    friend void PrintTo(const TitleChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class TitleChoicesFollow : public ::testing::TestWithParam<TitleChoiceCase> {};

RecordId TitleNamed(World& w, const char* name) {
    return w.doc().IdAt<TitleRecord>(*w.doc().FindByName<TitleRecord>(name));
}

void Retitle(World& w, const char* name, TitleRecord now) {
    const RecordId id = TitleNamed(w, name);
    const TitleRecord was = w.doc().Title(*w.doc().Find<TitleRecord>(id));
    ASSERT_TRUE(w.model.Update(id, was, now).ok());
}

TEST_P(TitleChoicesFollow, OnlyWhatConcernsThem) {
    const TitleChoiceCase& c = GetParam();
    World world;
    for (const TitleRecord& title :
         {TitleRecord{"World", "True", "False"}, TitleRecord{"Tag", "False", "True"},
          TitleRecord{"Zed", "True", "False"}}) {
        ASSERT_TRUE(world.model.Add(title).ok());
    }
    TitleChoices& choices = world.lists.Titles();
    auto shown = [&] {
        QStringList names;
        for (int row = 0; row < choices.rowCount(); ++row) {
            names << choices.index(row).data().toString();
        }
        return names;
    };
    ASSERT_EQ(shown(), QStringList({"None", "World", "Zed"}));
    QSignalSpy inserted(&choices, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&choices, &QAbstractItemModel::rowsRemoved);
    QSignalSpy redrawn(&choices, &QAbstractItemModel::dataChanged);

    c.change(world);

    EXPECT_EQ(shown(), c.choices);
    EXPECT_EQ(inserted.count(), c.inserted);
    EXPECT_EQ(removed.count(), c.removed);
    EXPECT_EQ(redrawn.count(), c.redrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleChoicesFollow,
    ::testing::Values(
        TitleChoiceCase{"TeamTitleAddedFirst",
                        [](World& w) {
                            // Alpha would sort ahead of all the others, but as a team title it
                            // must not shift or redraw any choice.
                            ASSERT_TRUE(w.model.Add(TitleRecord{"Alpha", "False", "True"}).ok());
                        },
                        {"None", "World", "Zed"},
                        0,
                        0,
                        0},
        TitleChoiceCase{"SinglesTitleAddedBeforeNone",
                        [](World& w) {
                            // None has no fixed place at the top; it sorts among the names, so
                            // Belt comes before it.
                            ASSERT_TRUE(w.model.Add(TitleRecord{"Belt", "True", "False"}).ok());
                        },
                        {"Belt", "None", "World", "Zed"},
                        1,
                        0,
                        0},
        TitleChoiceCase{"TeamTitleRenamed",
                        [](World& w) {
                            // The rename moves the title to the front of the sorted titles, a move
                            // that must stay invisible in the choices.
                            Retitle(w, "Tag", {"Aaa", "False", "True"});
                        },
                        {"None", "World", "Zed"},
                        0,
                        0,
                        0},
        TitleChoiceCase{"SinglesTitleRenamedInPlace",
                        [](World& w) {
                            // Worlds still sorts between None and Zed, so the row stays where it
                            // is and is redrawn once.
                            Retitle(w, "World", {"Worlds", "True", "False"});
                        },
                        {"None", "Worlds", "Zed"},
                        0,
                        0,
                        1},
        TitleChoiceCase{"SinglesTitleRenamedPastNone",
                        [](World& w) {
                            // The title goes from the last row to the first. That takes one
                            // removal and one insertion, and the new name brings one redraw.
                            Retitle(w, "Zed", {"Aardvark", "True", "False"});
                        },
                        {"Aardvark", "None", "World"},
                        1,
                        1,
                        1},
        TitleChoiceCase{"TeamTitleMadeSingles",
                        [](World& w) {
                            // The title enters between None and World. It was not shown before, so
                            // there is an insertion and nothing to redraw.
                            Retitle(w, "Tag", {"Tag", "True", "False"});
                        },
                        {"None", "Tag", "World", "Zed"},
                        1,
                        0,
                        0},
        TitleChoiceCase{"SinglesTitleMadeTeam",
                        [](World& w) {
                            // The title still exists in the document, yet its choice must go, as
                            // if it had been removed.
                            Retitle(w, "World", {"World", "False", "True"});
                        },
                        {"None", "Zed"},
                        0,
                        1,
                        0},
        TitleChoiceCase{"SinglesTitleRemoved",
                        [](World& w) { w.model.Remove<TitleRecord>(TitleNamed(w, "World")); },
                        {"None", "Zed"},
                        0,
                        1,
                        0},
        TitleChoiceCase{"TeamTitleRemoved",
                        [](World& w) { w.model.Remove<TitleRecord>(TitleNamed(w, "Tag")); },
                        {"None", "World", "Zed"},
                        0,
                        0,
                        0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
