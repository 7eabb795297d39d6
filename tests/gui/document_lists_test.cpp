// The lists the windows show, driven by a scripted source that adds and
// removes several records at once: every list (each kind's names in both
// orders, the title choices, the roster list's view that leaves one
// record out) follows, under Qt's model tester. And every model the
// program makes is watched by that tester.
#include "gui/document/document_lists.h"

#include <QSignalSpy>
#include <array>
#include <vector>

#include "gui/roster/leaving_one_out.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::ModelChecks;
using ::tarrowby::testing::RosterTest;

// Each kind's records as their fields' text, changed as a test says.
class ScriptedSource : public RecordSource {
  public:
    int Count(RecordKind kind) const override { return static_cast<int>(Rows(kind).size()); }
    std::string_view FieldAt(RecordKind kind, Position p, size_t field) const override {
        return Rows(kind).at(IndexOfPosition(p)).fields.at(field);
    }
    RecordId IdAt(RecordKind kind, Position p) const override {
        return Rows(kind).at(IndexOfPosition(p)).id;
    }
    std::optional<Position> PositionOf(RecordKind kind, RecordId id) const override {
        const std::vector<Row>& rows = Rows(kind);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].id == id) {
                return PositionOfIndex(i);
            }
        }
        return std::nullopt;
    }

    // Appends records of `kind` at once, each its fields in list order.
    void Add(RecordKind kind, const std::vector<std::vector<std::string>>& records) {
        const int first = Count(kind) + 1;
        const int last = Count(kind) + static_cast<int>(records.size());
        emit recordsAboutToBeAdded(kind, first, last);
        for (const std::vector<std::string>& fields : records) {
            Rows(kind).push_back({RecordId{++lastId_}, fields});
        }
        emit recordsAdded(kind, first, last);
    }
    void AddWrestlers(const std::vector<std::string>& names) {
        std::vector<std::vector<std::string>> records;
        for (const std::string& name : names) {
            std::vector<std::string> fields(kWrestlerFields.size());
            fields[Kind<WrestlerRecord>::kNameField] = name;
            records.push_back(fields);
        }
        Add(RecordKind::Wrestler, records);
    }
    // Removes the records at positions first..last at once.
    void Remove(RecordKind kind, int first, int last) {
        emit recordsAboutToBeRemoved(kind, first, last);
        std::vector<Row>& rows = Rows(kind);
        rows.erase(rows.begin() + first - 1, rows.begin() + last);
        emit recordsRemoved(kind, first, last);
    }

  private:
    struct Row {
        RecordId id;
        std::vector<std::string> fields;
    };
    const std::vector<Row>& Rows(RecordKind kind) const {
        return rows_.at(static_cast<size_t>(kind));
    }
    std::vector<Row>& Rows(RecordKind kind) { return rows_.at(static_cast<size_t>(kind)); }

    std::array<std::vector<Row>, kRecordKinds> rows_;
    unsigned long long lastId_ = 0;
};

QStringList Shown(const QAbstractItemModel& list) {
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row) {
        names << list.index(row, 0).data().toString();
    }
    return names;
}

class SeveralAtOnce : public ::testing::Test {
  protected:
    ScriptedSource source;
    Cp1252Codec codec;
    DocumentLists lists{source, codec};
    // The roster list's views leaving one record out, over either order.
    LeavingOneOut sortedLeavingOut{&lists};
    LeavingOneOut tableLeavingOut{&lists};
    ModelChecks checks{lists};

    void SetUp() override {
        source.AddWrestlers({"Dee", "Eve"});
        sortedLeavingOut.setSourceModel(&lists.Sorted(RecordKind::Wrestler));
        tableLeavingOut.setSourceModel(&lists.Table(RecordKind::Wrestler));
        sortedLeavingOut.SetLeftOut(source.IdAt(RecordKind::Wrestler, 2));  // Eve
        tableLeavingOut.SetLeftOut(source.IdAt(RecordKind::Wrestler, 2));
        ModelChecks::CheckModelsOf(&lists);  // the views too
    }
};

TEST_F(SeveralAtOnce, RecordsAddedAtOnceReachEveryList) {
    QSignalSpy tableInserted(&lists.Table(RecordKind::Wrestler), &QAbstractItemModel::rowsInserted);
    QSignalSpy sortedInserted(&lists.Sorted(RecordKind::Wrestler),
                              &QAbstractItemModel::rowsInserted);
    QSignalSpy titlesInserted(&lists.Sorted(RecordKind::Title), &QAbstractItemModel::rowsInserted);
    source.AddWrestlers({"Cy", "Al", "Bob"});

    // In table order one change of three rows; sorted, each where it goes.
    ASSERT_EQ(tableInserted.count(), 1);
    EXPECT_EQ(tableInserted[0][1].toInt(), 2);
    EXPECT_EQ(tableInserted[0][2].toInt(), 4);
    EXPECT_EQ(sortedInserted.count(), 3);
    EXPECT_EQ(titlesInserted.count(), 0);  // not their kind
    EXPECT_EQ(Shown(lists.Table(RecordKind::Wrestler)),
              QStringList({"Dee", "Eve", "Cy", "Al", "Bob"}));
    EXPECT_EQ(Shown(lists.Sorted(RecordKind::Wrestler)),
              QStringList({"Al", "Bob", "Cy", "Dee", "Eve"}));
    EXPECT_EQ(Shown(tableLeavingOut), QStringList({"Dee", "Cy", "Al", "Bob"}));
    EXPECT_EQ(Shown(sortedLeavingOut), QStringList({"Al", "Bob", "Cy", "Dee"}));
    EXPECT_EQ(lists.Sorted(RecordKind::Wrestler).KeptOrder().FirstNamedAs(4), 4u);

    // Titles, two of three singles, all at once: the choices take the two,
    // "None" where it sorts among them.
    source.Add(RecordKind::Title,
               {{"World", "True", "False"}, {"Tag", "False", "True"}, {"Belt", "True", "False"}});
    EXPECT_EQ(Shown(lists.Sorted(RecordKind::Title)), QStringList({"Belt", "Tag", "World"}));
    EXPECT_EQ(Shown(lists.Titles()), QStringList({"Belt", "None", "World"}));
}

TEST_F(SeveralAtOnce, RecordsRemovedAtOnceLeaveEveryList) {
    source.AddWrestlers({"Cy", "Al", "Bob"});  // Dee, Eve, Cy, Al, Bob
    source.Add(RecordKind::Title,
               {{"World", "True", "False"}, {"Tag", "False", "True"}, {"Belt", "True", "False"}});
    QSignalSpy tableRemoved(&lists.Table(RecordKind::Wrestler), &QAbstractItemModel::rowsRemoved);
    QSignalSpy sortedRemoved(&lists.Sorted(RecordKind::Wrestler), &QAbstractItemModel::rowsRemoved);

    source.Remove(RecordKind::Wrestler, 3, 4);  // Cy and Al
    ASSERT_EQ(tableRemoved.count(), 1);
    EXPECT_EQ(tableRemoved[0][1].toInt(), 2);
    EXPECT_EQ(tableRemoved[0][2].toInt(), 3);
    EXPECT_EQ(sortedRemoved.count(), 2);
    EXPECT_EQ(Shown(lists.Table(RecordKind::Wrestler)), QStringList({"Dee", "Eve", "Bob"}));
    EXPECT_EQ(Shown(lists.Sorted(RecordKind::Wrestler)), QStringList({"Bob", "Dee", "Eve"}));
    EXPECT_EQ(Shown(tableLeavingOut), QStringList({"Dee", "Bob"}));
    EXPECT_EQ(Shown(sortedLeavingOut), QStringList({"Bob", "Dee"}));
    // The positions after the records gone moved up: Bob is at 3 now.
    EXPECT_EQ(lists.Sorted(RecordKind::Wrestler).PositionAt(0), 3);

    // The record left out goes with others: the views show the rest.
    source.Remove(RecordKind::Wrestler, 1, 2);  // Dee and Eve
    EXPECT_EQ(Shown(tableLeavingOut), QStringList({"Bob"}));
    EXPECT_EQ(Shown(sortedLeavingOut), QStringList({"Bob"}));

    source.Remove(RecordKind::Title, 2, 3);  // Tag and Belt
    EXPECT_EQ(Shown(lists.Titles()), QStringList({"None", "World"}));
    source.Remove(RecordKind::Title, 1, 1);
    EXPECT_EQ(Shown(lists.Titles()), QStringList({"None"}));
}

// The title choices are made when first shown: changes before that are
// none of theirs, and from then on they follow.
TEST(TitleChoicesFirstShown, ShowTheTitlesAsTheyAreThenFollow) {
    ScriptedSource source;
    Cp1252Codec codec;
    DocumentLists lists{source, codec};
    source.Add(RecordKind::Title, {{"World", "True", "False"}, {"Tag", "False", "True"}});
    source.Remove(RecordKind::Title, 1, 1);
    source.Add(RecordKind::Title, {{"Belt", "True", "False"}, {"Zed", "True", "False"}});
    EXPECT_EQ(Shown(lists.Titles()), QStringList({"Belt", "None", "Zed"}));
    ModelChecks checks{lists};
    source.Add(RecordKind::Title, {{"Crown", "True", "False"}});
    source.Remove(RecordKind::Title, 2, 3);  // Belt and Zed
    EXPECT_EQ(Shown(lists.Titles()), QStringList({"Crown", "None"}));
}

// Every model the program makes, in its lists and in every window, is
// watched by Qt's model tester: one left unwatched fails here.
TEST_F(RosterTest, EveryModelOfTheProgramIsWatched) {
    world.AddWrestler("Al");
    world.AddWrestler("Bob");
    ASSERT_TRUE(world.model.Add<TitleRecord>({"World", "True", "False"}).ok());
    OpenRoster(RecordKind::Wrestler);
    Click(Roster(), "cmdAdd");  // the wrestler editor
    testing::Trigger(&main, "mnuFed_BookCard");
    QList<const QAbstractItemModel*> models;
    for (const QObject* root : QList<const QObject*>{&world.lists, &main}) {
        for (const QAbstractItemModel* model : root->findChildren<QAbstractItemModel*>()) {
            if (testing::IsProgramModel(model)) {
                models << model;
            }
        }
    }
    for (const QAbstractItemModel* model : models) {
        EXPECT_TRUE(testing::IsWatched(model)) << model->metaObject()->className();
    }
    // The search found them all: both orders of each kind, the title
    // choices and the roster list's view.
    EXPECT_EQ(models.size(), 2 * static_cast<qsizetype>(kRecordKinds) + 2);
}

}  // namespace
}  // namespace tarrowby
