#include "core/document/federation_document.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarrowby {
namespace {

// Sets the name and town alone; the other fields keep the record's defaults. The town tells
// records of the same name apart.
WrestlerRecord Named(const std::string& name, const std::string& town = "Unknown") {
    WrestlerRecord w;
    w.Name = name;
    w.Town = town;
    return w;
}

// Builds the argument for ReplaceTables with the last table, the titles, left empty.
FederationTables Tables(const std::vector<FederationRecord>& feds,
                        const std::vector<WrestlerRecord>& wrestlers) {
    return {RecordTable<FederationRecord>(feds), RecordTable<WrestlerRecord>(wrestlers), {}};
}

std::vector<std::string> Names(const FederationDocument& doc) {
    std::vector<std::string> names;
    for (const WrestlerRecord& w : doc.Wrestlers()) {
        names.push_back(w.Name);
    }
    return names;
}

TEST(FederationDocument, StartsInTheStartUpState) {
    FederationDocument doc;
    EXPECT_EQ(doc.FederationCaption(), "New Federation (New Fed)");
    EXPECT_EQ(doc.FedCount(), 1);
    EXPECT_EQ(doc.WrestlerCount(), 0);
    EXPECT_EQ(doc.Count<TitleRecord>(), 0);
    const FederationRecord& fed = doc.Fed(1);
    EXPECT_EQ(fed.Owner, "None");
    EXPECT_EQ(fed.Webpage, "http://");
    EXPECT_EQ(fed.BGColor, "black");
    EXPECT_EQ(fed.TXTColor, "white");
}

TEST(FederationDocument, ResetBringsBackTheStartUpState) {
    FederationDocument doc;
    doc.SetFed(1, {"Extreme"});
    ASSERT_TRUE(doc.Add<WrestlerRecord>(Named("A")).ok());
    ASSERT_TRUE(doc.Add<TitleRecord>({"World", "True", "False"}).ok());
    ASSERT_TRUE(doc.AddFed({}).ok());
    doc.ResetDocument();
    EXPECT_EQ(doc.FedCount(), 1);
    EXPECT_EQ(doc.Fed(1), FederationRecord{});
    EXPECT_EQ(doc.WrestlerCount(), 0);
    EXPECT_EQ(doc.Count<TitleRecord>(), 0);
}

TEST(FederationDocument, CaptionReadsTheLastFederation) {
    FederationDocument doc;
    // The new record goes in at position 2 behind the start-up federation, and the caption follows
    // it there.
    ASSERT_TRUE(doc.AddFed({"Extreme", "XW"}).ok());
    EXPECT_EQ(doc.FederationCaption(), "Extreme (XW)");
}

TEST(FederationDocument, LookupIsExactAndTakesTheFirstMatch) {
    FederationDocument doc;
    ASSERT_TRUE(doc.Add<WrestlerRecord>(Named("Zed")).ok());
    ASSERT_TRUE(doc.Add<WrestlerRecord>(Named("New Wrestler", "first")).ok());
    ASSERT_TRUE(doc.Add<WrestlerRecord>(Named("New Wrestler", "second")).ok());
    EXPECT_EQ(doc.FindWrestlerByName("New Wrestler"), 2);
    EXPECT_EQ(doc.FindWrestlerByName("new wrestler"), std::nullopt);
    EXPECT_EQ(doc.FindWrestlerByName("New Wrestler "), std::nullopt);
    EXPECT_EQ(doc.FindWrestlerByName("Zed"), 1);

    ASSERT_TRUE(doc.Add<TitleRecord>({"World", "True", "False"}).ok());
    ASSERT_TRUE(doc.Add<TitleRecord>({"World", "False", "True"}).ok());
    EXPECT_EQ(doc.FindByName<TitleRecord>("World"), 1);
    EXPECT_EQ(doc.FindByName<TitleRecord>("world"), std::nullopt);
}

TEST(FederationDocument, RemovalClosesTheGapInOrder) {
    FederationDocument doc;
    for (const char* name : {"A", "B", "C"}) {
        ASSERT_TRUE(doc.Add<WrestlerRecord>(Named(name)).ok());
    }
    doc.RemoveAt<WrestlerRecord>(2);
    EXPECT_EQ(Names(doc), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(doc.WrestlerCount(), 2);
    doc.RemoveAt<WrestlerRecord>(2);
    doc.RemoveAt<WrestlerRecord>(1);
    EXPECT_EQ(doc.WrestlerCount(), 0);

    ASSERT_TRUE(doc.Add<TitleRecord>({"Only"}).ok());
    doc.RemoveAt<TitleRecord>(1);
    EXPECT_EQ(doc.Count<TitleRecord>(), 0);
}

TEST(FederationDocument, ARecordKeepsItsIdentityWhileOthersComeAndGo) {
    FederationDocument doc;
    for (const char* name : {"Al", "Bob", "Cy"}) {
        ASSERT_TRUE(doc.Add<WrestlerRecord>(Named(name)).ok());
    }
    const RecordId bob = doc.WrestlerId(2);
    const RecordId cy = doc.WrestlerId(3);
    doc.RemoveAt<WrestlerRecord>(1);
    EXPECT_EQ(doc.FindWrestler(bob), 1);
    EXPECT_EQ(doc.FindWrestler(cy), 2);
    ASSERT_TRUE(doc.Add<WrestlerRecord>(Named("Dee")).ok());
    EXPECT_NE(doc.WrestlerId(3), bob);
    EXPECT_EQ(doc.FindWrestler(bob), 1);
    doc.RemoveAt<WrestlerRecord>(1);
    EXPECT_EQ(doc.FindWrestler(bob), std::nullopt);
    EXPECT_EQ(doc.FindWrestler(cy), 1);

    // Replacing or resetting the tables gives every record a new identity,
    // so one kept from before finds nothing.
    std::vector<WrestlerRecord> loaded(2);
    ASSERT_TRUE(doc.ReplaceTables(Tables({FederationRecord{}}, loaded)).ok());
    EXPECT_EQ(doc.FindWrestler(cy), std::nullopt);
    const RecordId loadedFirst = doc.WrestlerId(1);
    doc.ResetDocument();
    ASSERT_TRUE(doc.Add<WrestlerRecord>(Named("Al")).ok());
    EXPECT_NE(doc.WrestlerId(1), loadedFirst);
    EXPECT_EQ(doc.FindWrestler(loadedFirst), std::nullopt);

    ASSERT_TRUE(doc.Add<TitleRecord>({"World"}).ok());
    ASSERT_TRUE(doc.Add<TitleRecord>({"Tag"}).ok());
    const RecordId tag = doc.IdAt<TitleRecord>(2);
    doc.RemoveAt<TitleRecord>(1);
    EXPECT_EQ(doc.Find<TitleRecord>(tag), 1);
}

// An editor's Ok over the record as it is now: the fields the user changed
// win, every other field keeps what the record holds now.
struct MergeCase {
    // Each list holds pairs of a field, as a pointer to member, and its new value. All three are
    // applied to the same opened record, so a case names only what differs from it.
    const char* name;
    std::vector<std::pair<std::string WrestlerRecord::*, std::string>> elsewhere;  // while open
    std::vector<std::pair<std::string WrestlerRecord::*, std::string>> typed;      // by the user
    std::vector<std::pair<std::string WrestlerRecord::*, std::string>> expected;
    friend void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }
};

class MergeEditCases : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeEditCases, KeepWhatTheUserDidNotTouch) {
    const MergeCase& c = GetParam();
    // The common starting point has 4 wins and 2 losses; the numbers in the cases are to be read
    // against these.
    WrestlerRecord opened = Named("Bob");
    opened.Wins = "4";
    opened.Losses = "2";
    WrestlerRecord current = opened;
    for (const auto& [field, value] : c.elsewhere) {
        current.*field = value;
    }
    WrestlerRecord edited = opened;
    for (const auto& [field, value] : c.typed) {
        edited.*field = value;
    }
    WrestlerRecord expected = opened;
    for (const auto& [field, value] : c.expected) {
        expected.*field = value;
    }
    // A field counts as the user's when edited differs from opened, and is otherwise taken from
    // current. The three arguments share a type, so the compiler won't notice if they are swapped.
    EXPECT_EQ(MergeEdit(current, opened, edited), expected);
}

// In the third case the name changes from Bob to Robert and the wins typed are still 4, so the 5
// recorded elsewhere stays. In the fourth, both sides moved away from 4 and the typed 10 beats the
// 5. In the last, the typed 4 equals the opened 4, which counts as untouched, so the 5 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeEditCases,
    ::testing::Values(MergeCase{"NothingTouched", {}, {}, {}},
                      MergeCase{"UserRenames",
                                {},
                                {{&WrestlerRecord::Name, "Robert"}},
                                {{&WrestlerRecord::Name, "Robert"}}},
                      MergeCase{"AWinRecordedMeanwhileStands",
                                {{&WrestlerRecord::Wins, "5"}},
                                {{&WrestlerRecord::Name, "Robert"}},
                                {{&WrestlerRecord::Name, "Robert"}, {&WrestlerRecord::Wins, "5"}}},
                      MergeCase{"TheUsersOwnWinsStand",
                                {{&WrestlerRecord::Wins, "5"}},
                                {{&WrestlerRecord::Wins, "10"}},
                                {{&WrestlerRecord::Wins, "10"}}},
                      MergeCase{"ALossMeanwhileAndWinsTyped",
                                {{&WrestlerRecord::Losses, "3"}},
                                {{&WrestlerRecord::Wins, "0"}},
                                {{&WrestlerRecord::Wins, "0"}, {&WrestlerRecord::Losses, "3"}}},
                      MergeCase{"TypedBackToWhatItWasKeepsTheNewValue",
                                {{&WrestlerRecord::Wins, "5"}},
                                {{&WrestlerRecord::Wins, "4"}},
                                {{&WrestlerRecord::Wins, "5"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FederationDocument, ARecordChangesOnlyThroughTheDocumentAndKeepsItsIdentity) {
    FederationDocument doc;
    ASSERT_TRUE(doc.Add<WrestlerRecord>(Named("Al")).ok());
    ASSERT_TRUE(doc.Add<WrestlerRecord>(Named("Bo")).ok());
    const RecordId bo = doc.WrestlerId(2);
    // Wrestler's result is copied here, so edits to it reach the document only through
    // SetWrestler.
    WrestlerRecord changed = doc.Wrestler(2);
    changed.Town = "Elsewhere";
    EXPECT_EQ(doc.Field(2, &WrestlerRecord::Town), "Unknown");  // a copy was changed
    doc.SetWrestler(2, changed);
    EXPECT_EQ(doc.Field(2, &WrestlerRecord::Town), "Elsewhere");
    // Storing a record at its position changes its fields but not its identity, so a window that
    // remembers the RecordId still finds it.
    EXPECT_EQ(doc.WrestlerId(2), bo);
    EXPECT_EQ(doc.Field(1, &WrestlerRecord::Town), "Unknown");
    EXPECT_THROW(doc.SetWrestler(3, changed), std::out_of_range);
    EXPECT_THROW((void)doc.Field(3, &WrestlerRecord::Name), std::out_of_range);
}

// With one wrestler, position 1 is the only valid one: 0 and 2 both throw, and on the empty title
// table even 1 does. The refused removal leaves the count at 1.
TEST(FederationDocument, PositionsOutsideATableAreRefused) {
    FederationDocument doc;
    ASSERT_TRUE(doc.Add<WrestlerRecord>(Named("A")).ok());
    EXPECT_THROW(doc.Wrestler(0), std::out_of_range);
    EXPECT_THROW(doc.Wrestler(2), std::out_of_range);
    EXPECT_THROW(doc.RemoveAt<WrestlerRecord>(2), std::out_of_range);
    EXPECT_THROW(doc.Title(1), std::out_of_range);
    EXPECT_EQ(doc.WrestlerCount(), 1);
}

TEST(FederationDocument, AddingPastTheLimitIsRefusedNotWrapped) {
    FederationDocument doc;
    // Fills the table to exactly kMaxCount, which is still accepted; the next record is the first
    // one refused.
    std::vector<WrestlerRecord> full(kMaxCount);
    ASSERT_TRUE(doc.ReplaceTables(Tables({FederationRecord{}}, full)).ok());
    Status status = doc.Add<WrestlerRecord>(Named("One Too Many"));
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.reason().find("32767"), std::string::npos) << status.reason();
    EXPECT_EQ(doc.WrestlerCount(), kMaxCount);

    // Now one more than the limit. The new tables also hold no federation, so finding one
    // federation afterwards shows that nothing was replaced, not even the table that would have
    // fitted.
    full.emplace_back();
    EXPECT_FALSE(doc.ReplaceTables(Tables({}, full)).ok());
    EXPECT_EQ(doc.FedCount(), 1);
    EXPECT_EQ(doc.WrestlerCount(), kMaxCount);
}

}  // namespace
}  // namespace tarrowby
