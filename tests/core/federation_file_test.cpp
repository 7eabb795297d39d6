#include "core/document/federation_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Fixture;
using ::tarrowby::testing::FixturePath;
using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::TempDir;
using ::tarrowby::testing::WriteFile;

// A document that is not in its start-up state, to show a failed load leaves
// it exactly as it was.
FederationDocument Sample() {
    FederationDocument doc;
    doc.SetFed(1, {"Before"});
    WrestlerRecord w;
    w.Name = "Kept";
    EXPECT_TRUE(doc.Add<WrestlerRecord>(w).ok());
    EXPECT_TRUE(doc.Add<TitleRecord>({"Belt", "True", "False"}).ok());
    return doc;
}

// Compares all three tables, so a load that failed after replacing only some of them would be
// caught.
void ExpectSameDocument(const FederationDocument& a, const FederationDocument& b) {
    EXPECT_EQ(a.Feds(), b.Feds());
    EXPECT_EQ(a.Wrestlers(), b.Wrestlers());
    EXPECT_EQ(a.Titles(), b.Titles());
}

TEST(FederationFile, TheExampleFileLoadsFieldForFieldAndSavesByteForByte) {
    FederationDocument doc;
    FileVersion version;
    bool replacing = false;
    ASSERT_TRUE(LoadFederationFile(doc, FixturePath("example.tbf"), &version, [&] {
                    replacing = true;
                }).ok());
    EXPECT_TRUE(replacing);
    EXPECT_EQ(std::optional(version.stamp), StampOf(FixturePath("example.tbf")));
    EXPECT_EQ(version.digest, DigestOf(Fixture("example.tbf")));
    EXPECT_EQ(doc.FedCount(), 1);
    EXPECT_EQ(doc.Fed(1), FederationRecord{});
    ASSERT_EQ(doc.WrestlerCount(), 1);
    EXPECT_EQ(doc.Wrestler(1), WrestlerRecord{});  // the editor's defaults
    EXPECT_EQ(doc.Count<TitleRecord>(), 0);

    TempDir dir;
    ASSERT_TRUE(SaveFederationFile(doc, dir.File("copy.tbf")).ok());
    EXPECT_EQ(ReadFile(dir.File("copy.tbf")), Fixture("example.tbf"));
}

TEST(FederationFile, FilesWrittenByOtherMeansLoad) {
    // Two federation records, count lines with spaces around the digits, a
    // wrestler line wrapped in two and a comma inside an intro.
    FederationDocument doc;
    ASSERT_TRUE(LoadFederationFile(doc, FixturePath("other_means.tbf")).ok());
    ASSERT_EQ(doc.FedCount(), 2);
    EXPECT_EQ(doc.FederationCaption(), "Extreme (XW)");
    ASSERT_EQ(doc.WrestlerCount(), 2);
    EXPECT_EQ(doc.Wrestler(1).Intro, "Al, the giant, walks out.");
    EXPECT_EQ(doc.Wrestler(1).MoveList, "Power");
    EXPECT_EQ(doc.Wrestler(1).Charisma, "4");
    EXPECT_EQ(doc.Wrestler(2).Type, "Submission");
    ASSERT_EQ(doc.Count<TitleRecord>(), 1);
    EXPECT_EQ(doc.Title(1), (TitleRecord{"World", "True", "False"}));
}

TEST(FederationFile, SaveThenLoadGivesTheSameDocument) {
    FederationDocument doc = Sample();
    testing::SetField(doc, 1, &WrestlerRecord::Intro, "Kept, the one, walks in \x80\x81\xE9.");
    ASSERT_TRUE(doc.AddFed({"Second", "2nd"}).ok());
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    ASSERT_TRUE(SaveFederationFile(doc, path).ok());
    FederationDocument loaded;
    ASSERT_TRUE(LoadFederationFile(loaded, path).ok());
    EXPECT_EQ(loaded.Feds(), doc.Feds());
    EXPECT_EQ(loaded.Wrestlers(), doc.Wrestlers());
    EXPECT_EQ(loaded.Titles(), doc.Titles());
}

TEST(FederationFile, AnEmptyRosterSavesAsItsCountsAlone) {
    FederationDocument doc;
    TempDir dir;
    ASSERT_TRUE(SaveFederationFile(doc, dir.File("empty.tbf")).ok());
    // A new document still has its one federation, so the file starts with the count 1 and that
    // record; the wrestler and title counts follow as bare zeros.
    EXPECT_EQ(
        ReadFile(dir.File("empty.tbf")),
        testing::CrLf({"1",
                       "\"New Federation\",\"New Fed\",\"None\",\"http://\",\"0\",\"0\",\"0\","
                       "\"0\",\"black\",\"white\"",
                       "0", "0"}));
}

struct BadFile {
    const char* name;
    std::string bytes;
    std::string reason;  // the whole reason; the caller's message names the file
    friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

class FederationFileRejects : public ::testing::TestWithParam<BadFile> {};

TEST_P(FederationFileRejects, WithAReasonAndTheDocumentUnchanged) {
    TempDir dir;
    const std::string path = dir.File("bad.tbf");
    WriteFile(path, GetParam().bytes);
    FederationDocument doc = Sample();
    // A copy taken before the load is what the document is compared with afterwards.
    const FederationDocument before = doc;
    bool replacing = false;
    Status status = LoadFederationFile(doc, path, nullptr, [&] { replacing = true; });
    ASSERT_FALSE(status.ok());
    // The whole reason is compared, because it is shown to the user; changing its wording means
    // changing the case too.
    EXPECT_EQ(status.reason(), GetParam().reason);
    EXPECT_FALSE(replacing);  // nothing is about to be replaced by a file not read whole
    ExpectSameDocument(doc, before);
}

const std::string kFed = "\"F\",\"I\",\"O\",\"W\",\"0\",\"0\",\"0\",\"0\",\"black\",\"white\"";
// The name is the first three characters, quotes included, so substr(3) gives the rest of the
// record and lets a case put another name in front.
const std::string kWrestler =
    "\"A\",\"T\",\"Face\",\"In\",\"None\",\"D\",\"\",\"None\",\"None\",\"Pin\",\"6\",\"2\",\"0\","
    "\"0\",\"1\",\"1\"";

INSTANTIATE_TEST_SUITE_P(
    Cases, FederationFileRejects,
    ::testing::Values(
        BadFile{"Empty", "", "the file is empty"},
        BadFile{"MissingWrestlerCount", testing::CrLf({"1", kFed}),
                "the file ends at line 2, where the wrestler count should follow"},
        BadFile{"TruncatedInsideAWrestler", testing::CrLf({"1", kFed, "1"}) + "\"A\",\"T\"\r\n",
                "the file ends at line 4, inside wrestler 1 of 1 (field Align is missing)"},
        BadFile{"TruncatedInsideAFederation", "1\r\n\"F\",\"I\"",
                "the file ends at line 2, inside federation record 1 of 1 (field Owner is "
                "missing)"},
        BadFile{"MissingTitles",
                testing::CrLf({"1", kFed, "1", kWrestler, "2", "\"T\",\"True\",\"False\""}),
                "the file ends at line 6, inside title 2 of 2 (field Title is missing)"},
        BadFile{"NegativeCount", testing::CrLf({"-1"}),
                "line 1: the federation count is \"-1\", not a whole number from 0 to 32767"},
        BadFile{"CountAbove32767", testing::CrLf({"1", kFed, "32768"}),
                "line 3: the wrestler count is \"32768\", not a whole number from 0 to 32767"},
        BadFile{"CountNotANumber", testing::CrLf({"1", kFed, "1", kWrestler, "two"}),
                "line 5: the title count is \"two\", not a whole number from 0 to 32767"},
        // As an interrupted copy leaves a file: inside a quoted field, or
        // after a comma with only spaces left.
        BadFile{"CutShortInsideAQuotedField",
                testing::CrLf({"1", kFed, "0", "1"}) + "\"World\",\"True\",\"Fal",
                "the file ends at line 5, inside title 1 of 1 (field Team has no closing "
                "double quote)"},
        BadFile{"CutShortAfterAComma",
                testing::CrLf({"1", kFed, "0", "1"}) + "\"World\",\"True\",  ",
                "the file ends at line 5, inside title 1 of 1 (field Team is missing)"},
        // An editor's UTF-8 with a character Windows-1252 has no place for.
        BadFile{"Utf8WithACharacterTheSetLacks",
                "\xEF\xBB\xBF" +
                    testing::CrLf({"1", kFed, "1", "\"\xD0\x96\"" + kWrestler.substr(3), "0"}),
                "it is UTF-8 text (it starts with a UTF-8 byte-order mark) holding characters "
                "that Windows-1252, the character set of federation files, cannot hold: "
                "\"\xD0\x96\" (U+0416 CYRILLIC CAPITAL LETTER ZHE); keep only characters "
                "Windows-1252 has and save it as Windows-1252 (ANSI) text"},
        // The same without the mark: a whole file of UTF-8 is UTF-8.
        BadFile{"Utf8WithoutTheMarkWithCharactersTheSetLacks",
                testing::CrLf({"1", kFed, "1",
                               "\"Bj\xC3\xB6rn \xD0\x96\xE2\x98\x83\"" + kWrestler.substr(3), "0"}),
                "it is UTF-8 text holding characters that Windows-1252, the character set of "
                "federation files, cannot hold: \"\xD0\x96\" (U+0416 CYRILLIC CAPITAL LETTER "
                "ZHE) and \"\xE2\x98\x83\" (U+2603 SNOWMAN); keep only characters Windows-1252 "
                "has and save it as Windows-1252 (ANSI) text"},
        BadFile{"MarkedButNotUtf8",
                "\xEF\xBB\xBF" +
                    testing::CrLf({"1", kFed, "1", "\"Bj\xF6rn\"" + kWrestler.substr(3), "0"}),
                "it starts with a UTF-8 byte-order mark, but line 4 holds bytes that are not "
                "UTF-8; save it as Windows-1252 (ANSI) or UTF-8 text"},
        // Only a short, marked excerpt of a huge item goes into the reason.
        BadFile{"HugeItem", "1" + std::string(5 << 20, 'x') + "2\r\n",
                "line 1: the federation count is \"1" + std::string(148, 'x') + "\u2026" +
                    std::string(149, 'x') + "2\", not a whole number from 0 to 32767"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only spaces are skipped before an item, so an item that starts with
// another character runs to the next comma, double quotes and all. It loads
// as it is, and Save names the field so the user can mend it.
TEST(FederationFile, ADoubleQuoteInsideAnUnquotedItemLoadsAndSaveNamesIt) {
    TempDir dir;
    const std::string path = dir.File("tab.tbf");
    WriteFile(path, testing::CrLf({"1", kFed, "0", "1", "\"a\",\t\"b\",\"\""}));
    FederationDocument doc;
    ASSERT_TRUE(LoadFederationFile(doc, path).ok());
    ASSERT_EQ(doc.Count<TitleRecord>(), 1);
    EXPECT_EQ(doc.Title(1), (TitleRecord{"a", "\t\"b\"", ""}));
    Status saved = SaveFederationFile(doc, path);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.reason(),
              "Title 1 (\"a\"), field Singles, holds a double quote, which a federation file "
              "cannot store; remove it and save again");
}

TEST(FederationFile, LoadingWhatIsNotAFileChangesNothing) {
    TempDir dir;
    // The kind of file has to be checked before reading, since /dev/zero gives bytes without end.
    const std::pair<std::string, std::string> cases[] = {
        {dir.path(), "it is a folder, not a file"},
        {dir.File("missing.tbf"), "No such file or directory"},
        {"/dev/zero", "it is not a regular file (a device or a pipe, say)"}};
    for (const auto& [path, reason] : cases) {
        FederationDocument doc = Sample();
        const FederationDocument before = doc;
        Status status = LoadFederationFile(doc, path);
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.reason(), reason);
        ExpectSameDocument(doc, before);
    }
}

TEST(FederationFile, AQuoteInAFieldIsRefusedAndNothingIsWritten) {
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    // The file exists beforehand, so opening it for writing before the fields are checked would
    // show as lost contents.
    WriteFile(path, "old contents");
    FederationDocument doc = Sample();
    WrestlerRecord quoted = doc.Wrestler(1);
    quoted.Intro = "He says \"hi\"";
    doc.SetWrestler(1, quoted);
    Status status = SaveFederationFile(doc, path);
    ASSERT_FALSE(status.ok());
    // The reason gives the record's position, name and field, so the user can find the quote in a
    // long roster.
    EXPECT_NE(status.reason().find("Wrestler 1 (\"Kept\"), field Intro"), std::string::npos)
        << status.reason();
    EXPECT_EQ(ReadFile(path), "old contents");
}

// An editor that saves UTF-8 puts a byte-order mark first; a file whose
// every character Windows-1252 has reads as if saved in that set, and Save
// writes it so, without the mark.
TEST(FederationFile, AUtf8FileWithItsMarkReadsInTheEightBitSet) {
    TempDir dir;
    const std::string path = dir.File("utf8.tbf");
    // The accented e takes two bytes in UTF-8 and the euro sign three; in Windows-1252 each is one
    // byte, E9 and 80, as the loaded name must show.
    const std::string wrestler = "\"Caf\xC3\xA9 \xE2\x82\xAC\"" + kWrestler.substr(3);
    WriteFile(path, "\xEF\xBB\xBF" + testing::CrLf({"1", kFed, "1", wrestler, "0"}));
    FederationDocument doc;
    Status status = LoadFederationFile(doc, path);
    ASSERT_TRUE(status.ok()) << status.reason();
    ASSERT_EQ(doc.WrestlerCount(), 1);
    EXPECT_EQ(doc.Wrestler(1).Name, "Caf\xE9 \x80");
    EXPECT_EQ(doc.Fed(1).Name, "F");
    ASSERT_TRUE(SaveFederationFile(doc, path).ok());
    // The file just read as UTF-8 is overwritten in Windows-1252, so a later load takes it without
    // any mark.
    EXPECT_EQ(ReadFile(path),
              testing::CrLf({"1", kFed, "1", "\"Caf\xE9 \x80\"" + kWrestler.substr(3), "0"}));
}

// An editor that saves UTF-8 without the mark: a file that is UTF-8 through
// and through, with accents, reads in the 8-bit set too, and Save writes it
// in that set.
TEST(FederationFile, AUtf8FileWithoutTheMarkOpensWithItsAccents) {
    TempDir dir;
    const std::string path = dir.File("utf8.tbf");
    const std::string wrestler = "\"Bj\xC3\xB6rn Steel\"" + kWrestler.substr(3);
    WriteFile(path, testing::CrLf({"1", kFed, "1", wrestler, "1", "\"Caf\xC3\xA9\",\"a\",\"b\""}));
    FederationDocument doc;
    FileVersion version;
    Status status = LoadFederationFile(doc, path, &version);
    ASSERT_TRUE(status.ok()) << status.reason();
    EXPECT_EQ(doc.Wrestler(1).Name, "Bj\xF6rn Steel");
    EXPECT_EQ(doc.Wrestler(1).Align, "Face");
    EXPECT_EQ(doc.Title(1).Title, "Caf\xE9");
    EXPECT_EQ(version.digest, DigestOf(ReadFile(path)));  // the file's own bytes
    ASSERT_TRUE(SaveFederationFile(doc, path).ok());
    EXPECT_EQ(ReadFile(path),
              testing::CrLf({"1", kFed, "1", "\"Bj\xF6rn Steel\"" + kWrestler.substr(3), "1",
                             "\"Caf\xE9\",\"a\",\"b\""}));
}

// Windows-1252 files open byte for byte, whatever their letters beyond
// ASCII: every byte the set has, and "Ã©" (which UTF-8 would read as "é")
// beside any other accented letter.
TEST(FederationFile, WindowsFilesOpenByteForByte) {
    std::string every;
    for (int b = 0x80; b < 0x100; ++b) {
        every += static_cast<char>(b);
    }
    const std::string names[] = {every, "Bj\xF6rn",
                                 "\xC3\xA9 Qu\xE9"
                                 "bec",
                                 "\xC3\xA9\xC2\x85"};
    for (const std::string& name : names) {
        TempDir dir;
        const std::string bytes =
            testing::CrLf({"1", kFed, "1", "\"" + name + "\"" + kWrestler.substr(3), "0"});
        WriteFile(dir.File("old.tbf"), bytes);
        FederationDocument doc;
        ASSERT_TRUE(LoadFederationFile(doc, dir.File("old.tbf")).ok());
        EXPECT_EQ(doc.Wrestler(1).Name, name);
        ASSERT_TRUE(SaveFederationFile(doc, dir.File("new.tbf")).ok());
        EXPECT_EQ(ReadFile(dir.File("new.tbf")), bytes);
    }
}

// Text whose every byte beyond ASCII forms UTF-8 ("Ã©" alone, which UTF-8
// reads as "é") would open as other text: Save refuses it, naming the
// field, before a byte is written.
TEST(FederationFile, TextThatWouldReadBackAsUtf8IsRefused) {
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    WriteFile(path, "old contents");
    FederationDocument doc = Sample();
    testing::SetField(doc, 1, &WrestlerRecord::Intro, "Kept walks in \xC3\xA9.");
    const std::string reason =
        "Wrestler 1 (\"Kept\"), field Intro, would read back as \"Kept walks in \xC3\xA9.\": "
        "every letter beyond ASCII in the file forms UTF-8 text, so it would be read as UTF-8; "
        "change the field and save again";
    for (const Status& status : {SaveFederationFile(doc, path), CheckFederationFields(doc)}) {
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.reason(), reason);
    }
    EXPECT_EQ(ReadFile(path), "old contents");
    // One accented letter elsewhere makes it Windows-1252 again.
    testing::SetField(doc, 1, &FederationRecord::Owner, "Ren\xE9");
    ASSERT_TRUE(SaveFederationFile(doc, path).ok());
    FederationDocument loaded;
    ASSERT_TRUE(LoadFederationFile(loaded, path).ok());
    EXPECT_EQ(loaded.Wrestler(1).Intro, "Kept walks in \xC3\xA9.");
}

// Open reads no file larger than kMaxFileBytes, so Save writes none: the
// size is known before a byte is written. (A smaller limit stands in for it
// here.)
TEST(FederationFile, ATextLargerThanOpenReadsIsRefusedAndNothingIsWritten) {
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    WriteFile(path, "old contents");
    const FederationDocument doc = Sample();
    std::string bytes;
    // Formatting the document gives the exact size of its text, which the limits below are
    // measured from.
    ASSERT_TRUE(FormatFederationFile(doc, bytes).ok());
    // Exactly as large as the limit is still saved.
    EXPECT_TRUE(CheckFederationFields(doc, bytes.size()).ok());
    // One byte under the size tests the boundary from the refusing side, and 10 bytes is far too
    // little for the text.
    for (const std::uint64_t limit : {bytes.size() - 1, std::uint64_t{10}}) {
        // CheckFederationFields gives the same answer as a save without touching a file, so both
        // must refuse with the same reason.
        for (const Status& status :
             {SaveFederationFile(doc, path, nullptr, limit), CheckFederationFields(doc, limit)}) {
            ASSERT_FALSE(status.ok()) << limit;
            // The sentence is fixed text: it speaks of 256 MB whatever limit is passed in.
            EXPECT_EQ(status.reason(),
                      "its text would take more than 256 MB, the most a federation file may "
                      "hold (Open reads no larger file); remove some of it and save again");
        }
        EXPECT_EQ(ReadFile(path), "old contents");
    }
    EXPECT_TRUE(CheckFederationFields(doc, bytes.size()).ok());
    ASSERT_TRUE(SaveFederationFile(doc, path, nullptr, bytes.size()).ok());
    EXPECT_EQ(ReadFile(path), bytes);
}

TEST(FederationFile, AFailedSaveLeavesTheOldFileIntact) {
    TempDir dir;
    const std::string kept = dir.File("kept.tbf");
    WriteFile(kept, "old contents");
    WriteFile(dir.File("plain"), "a file where a folder should be");
    FederationDocument doc = Sample();
    // Three ways for a save to fail: the folder does not exist, a plain file stands where the
    // folder should be, and the target itself is a folder.
    for (const std::string& path :
         {dir.File("missing/fed.tbf"), dir.File("plain/fed.tbf"), dir.path()}) {
        Status status = SaveFederationFile(doc, path);
        EXPECT_FALSE(status.ok()) << path;
        EXPECT_FALSE(status.reason().empty());
    }
    EXPECT_EQ(ReadFile(kept), "old contents");
}

}  // namespace
}  // namespace tarrowby
