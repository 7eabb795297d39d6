#include "core/document/federation_document.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarrowby {
namespace {

WrestlerRecord Named(const std::string& name, const std::string& town = "Unknown") {
    WrestlerRecord w;
    w.Name = name;
    w.Town = town;
    return w;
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
    EXPECT_EQ(doc.TitleCount(), 0);
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(doc.FedPath, "");
    const FederationRecord& fed = doc.Fed(1);
    EXPECT_EQ(fed.Owner, "None");
    EXPECT_EQ(fed.Webpage, "http://");
    EXPECT_EQ(fed.BGColor, "black");
    EXPECT_EQ(fed.TXTColor, "white");
}

TEST(FederationDocument, ResetBringsBackTheStartUpState) {
    FederationDocument doc;
    doc.Fed(1).Name = "Extreme";
    ASSERT_TRUE(doc.AddWrestler(Named("A")).ok());
    ASSERT_TRUE(doc.AddTitle({"World", "True", "False"}).ok());
    ASSERT_TRUE(doc.AddFed({}).ok());
    doc.Modified = true;
    doc.FedPath = "/tmp/x.tbf";
    doc.ResetDocument();
    EXPECT_EQ(doc.FedCount(), 1);
    EXPECT_EQ(doc.Fed(1), FederationRecord{});
    EXPECT_EQ(doc.WrestlerCount(), 0);
    EXPECT_EQ(doc.TitleCount(), 0);
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(doc.FedPath, "");
}

TEST(FederationDocument, CaptionReadsTheLastFederation) {
    FederationDocument doc;
    ASSERT_TRUE(doc.AddFed({"Extreme", "XW"}).ok());
    EXPECT_EQ(doc.FederationCaption(), "Extreme (XW)");
}

TEST(FederationDocument, LookupIsExactAndTakesTheFirstMatch) {
    FederationDocument doc;
    ASSERT_TRUE(doc.AddWrestler(Named("Zed")).ok());
    ASSERT_TRUE(doc.AddWrestler(Named("New Wrestler", "first")).ok());
    ASSERT_TRUE(doc.AddWrestler(Named("New Wrestler", "second")).ok());
    EXPECT_EQ(doc.FindWrestlerByName("New Wrestler"), 2);
    EXPECT_EQ(doc.FindWrestlerByName("new wrestler"), std::nullopt);
    EXPECT_EQ(doc.FindWrestlerByName("New Wrestler "), std::nullopt);
    EXPECT_EQ(doc.FindWrestlerByName("Zed"), 1);

    ASSERT_TRUE(doc.AddTitle({"World", "True", "False"}).ok());
    ASSERT_TRUE(doc.AddTitle({"World", "False", "True"}).ok());
    EXPECT_EQ(doc.FindTitleByName("World"), 1);
    EXPECT_EQ(doc.FindTitleByName("world"), std::nullopt);
}

TEST(FederationDocument, RemovalClosesTheGapInOrder) {
    FederationDocument doc;
    for (const char* name : {"A", "B", "C"}) {
        ASSERT_TRUE(doc.AddWrestler(Named(name)).ok());
    }
    doc.RemoveWrestlerAt(2);
    EXPECT_EQ(Names(doc), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(doc.WrestlerCount(), 2);
    doc.RemoveWrestlerAt(2);
    doc.RemoveWrestlerAt(1);
    EXPECT_EQ(doc.WrestlerCount(), 0);

    ASSERT_TRUE(doc.AddTitle({"Only"}).ok());
    doc.RemoveTitleAt(1);
    EXPECT_EQ(doc.TitleCount(), 0);
}

TEST(FederationDocument, PositionsOutsideATableAreRefused) {
    FederationDocument doc;
    ASSERT_TRUE(doc.AddWrestler(Named("A")).ok());
    EXPECT_THROW(doc.Wrestler(0), std::out_of_range);
    EXPECT_THROW(doc.Wrestler(2), std::out_of_range);
    EXPECT_THROW(doc.RemoveWrestlerAt(2), std::out_of_range);
    EXPECT_THROW(doc.Title(1), std::out_of_range);
    EXPECT_EQ(doc.WrestlerCount(), 1);
}

TEST(FederationDocument, AddingPastTheLimitIsRefusedNotWrapped) {
    FederationDocument doc;
    std::vector<WrestlerRecord> full(kMaxCount);
    ASSERT_TRUE(doc.ReplaceTables({FederationRecord{}}, full, {}).ok());
    Status status = doc.AddWrestler(Named("One Too Many"));
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.reason().find("32767"), std::string::npos) << status.reason();
    EXPECT_EQ(doc.WrestlerCount(), kMaxCount);

    full.emplace_back();
    EXPECT_FALSE(doc.ReplaceTables({}, full, {}).ok());
    EXPECT_EQ(doc.FedCount(), 1);
    EXPECT_EQ(doc.WrestlerCount(), kMaxCount);
}

}  // namespace
}  // namespace tarrowby
