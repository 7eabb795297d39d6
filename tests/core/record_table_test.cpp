#include "core/document/record_table.h"

#include <gtest/gtest.h>

#include <random>

#include "core/document/federation_file.h"
#include "core/document/field_io.h"
#include "test_support.h"

namespace tarrowby {
namespace {

// A file's text as the reader reads it: quoted and unquoted items, a comma
// and a line break inside quotes, spaces before an unquoted item skipped and
// those after it kept, lone CR and lone LF line ends.
constexpr std::string_view kText =
    "1\r\n"
    "\"Fed\",\"FF\",\"Me\",\"http://\",0,0,0,0,\"black\",\"white\"\r\n"
    "0\r\n"
    "4\r\n"
    "\"Alpha, the First\",\"True\",\"False\"\r\n"
    "Bravo,True,True\r"
    "\"Char\r\nlie\",  False , False\n"
    "\"\",\"\",\"\"\r\n";

SharedText TextOf(std::string_view bytes) {
    auto text = std::make_shared<FileBytes>();
    text->resize(bytes.size());
    std::copy(bytes.begin(), bytes.end(), text->data());
    return text;
}

// The titles of kText as a table reading from the text, the way a federation
// file's loader makes it: each row is where its first item starts.
RecordTable<TitleRecord> LoadedTitles(const SharedText& text) {
    FieldReader reader(text->View());
    std::string_view item;
    for (int skipped = 0; skipped < 13; ++skipped) {  // "1", the federation, "0", "4"
        EXPECT_EQ(reader.ReadItem(item), FieldError::None);
    }
    RecordTable<TitleRecord> table;
    table.StartReading(text, 4);
    for (int row = 0; row < 4; ++row) {
        table.AddReadRow(reader.Offset());
        for (int field = 0; field < 3; ++field) {
            EXPECT_EQ(reader.ReadItem(item), FieldError::None);
        }
    }
    EXPECT_TRUE(reader.AtEnd());
    return table;
}

const std::vector<TitleRecord> kTitles = {
    {"Alpha, the First", "True", "False"},
    {"Bravo", "True", "True"},
    {"Char\r\nlie", "False ", "False"},
    {"", "", ""},
};

std::vector<TitleRecord> All(const RecordTable<TitleRecord>& table) {
    std::vector<TitleRecord> records;
    for (size_t row = 0; row < table.Size(); ++row) {
        records.push_back(table.Get(row));
    }
    return records;
}

TEST(RecordTable, ARowReadFromTheTextReadsEachFieldAsTheReaderDid) {
    const RecordTable<TitleRecord> table = LoadedTitles(TextOf(kText));
    EXPECT_EQ(All(table), kTitles);
    // One field at a time reads the same as the whole row.
    EXPECT_EQ(table.Field(2, 0), "Char\r\nlie");
    EXPECT_EQ(table.Field(2, 1), "False ");
    EXPECT_EQ(table.Field(3, 1), "");

    // The loader's document reads the same.
    FederationDocument doc;
    ASSERT_TRUE(::tarrowby::testing::LoadFederationText(doc, std::string(kText)).ok());
    EXPECT_EQ(doc.Titles(), kTitles);
}

TEST(RecordTable, ChangesTouchOnlyTheirRowAndCopiesStayApart) {
    const SharedText text = TextOf(kText);
    RecordTable<TitleRecord> table = LoadedTitles(text);
    const RecordTable<TitleRecord> before = table;

    // Storing the values a row already holds keeps it in the file's text.
    table.Set(1, kTitles[1]);
    EXPECT_GE(table.Field(1, 0).data(), text->data());
    EXPECT_LT(table.Field(1, 0).data(), text->data() + text->size());

    std::vector<TitleRecord> expected = kTitles;
    expected[1].Team = "False";
    table.Set(1, expected[1]);
    TitleRecord added{"Delta", "False", "True"};
    table.Append(added);
    expected.push_back(added);
    table.Remove(0);
    expected.erase(expected.begin());
    EXPECT_EQ(All(table), expected);
    EXPECT_EQ(All(before), kTitles);

    // A copy keeps the text alive after the table it came from has gone.
    RecordTable<TitleRecord> copy;
    {
        RecordTable<TitleRecord> source = LoadedTitles(TextOf(kText));
        copy = source;
    }
    EXPECT_EQ(All(copy), kTitles);
}

// Rows the file holds exactly as Save writes them, untouched since, are
// Save's to copy from the file's text itself, in runs of rows that follow
// one another there; an edited row, a row in another form or a removed one
// ends a run.
TEST(RecordTable, UnchangedRowsInSaveFormAreTheFilesOwnBytes) {
    const std::string titles[] = {"\"A\",\"True\",\"False\"\r\n", "\"B\",\"False\",\"True\"\r\n",
                                  "\"C\",\"\",\"\"\r\n", "D,True,False\r\n",
                                  "\"E\",\"True\",\"False\"\r\n"};
    std::string file =
        "1\r\n\"F\",\"I\",\"O\",\"W\",\"0\",\"0\",\"0\",\"0\",\"black\",\"white\"\r\n0\r\n5\r\n";
    for (const std::string& title : titles) {
        file += title;
    }
    FederationDocument doc;
    ASSERT_TRUE(::tarrowby::testing::LoadFederationText(doc, file).ok());
    const RecordTable<TitleRecord>& table = std::as_const(doc).TableOf<TitleRecord>();
    auto run = [&](size_t row) {
        size_t rows = 99;
        const std::string_view bytes = table.UnchangedRun(row, rows);
        const std::string_view text = table.Text()->View();
        EXPECT_TRUE(bytes.empty() ||
                    (bytes.data() >= text.data() && bytes.data() < text.data() + text.size()));
        return std::pair(std::string(bytes), rows);
    };
    using Run = std::pair<std::string, size_t>;
    EXPECT_EQ(run(0), Run(titles[0] + titles[1] + titles[2], 3));
    EXPECT_EQ(run(1), Run(titles[1] + titles[2], 2));
    EXPECT_EQ(run(3), Run("", 0));  // unquoted
    EXPECT_EQ(run(4), Run(titles[4], 1));

    doc.Set<TitleRecord>(2, {"Bee", "False", "True"});
    EXPECT_EQ(run(0), Run(titles[0], 1));
    EXPECT_EQ(run(1), Run("", 0));
    EXPECT_EQ(run(2), Run(titles[2], 1));

    doc.RemoveAt<TitleRecord>(2);  // A and C no longer follow one another
    EXPECT_EQ(run(0), Run(titles[0], 1));
    EXPECT_EQ(run(1), Run(titles[2], 1));
    doc.RemoveAt<TitleRecord>(3);  // nor C and E
    EXPECT_EQ(run(1), Run(titles[2], 1));
    EXPECT_EQ(run(2), Run(titles[4], 1));
}

// Many changes over a loaded table, beside the same changes made to a plain
// list of records: they agree throughout, while the edits are written afresh
// again and again to drop the space of the values they replaced.
TEST(RecordTable, AgreesWithAPlainListThroughManyChanges) {
    RecordTable<TitleRecord> table = LoadedTitles(TextOf(kText));
    std::vector<TitleRecord> expected = kTitles;
    std::mt19937 random(7);
    const std::string longText(3000, 'x');
    for (int step = 0; step < 4000; ++step) {
        const size_t row = expected.empty() ? 0 : random() % expected.size();
        const std::string value = std::to_string(step) + longText.substr(0, random() % 3000);
        switch (expected.empty() ? 1 : random() % 5) {
            case 0:
                table.Remove(row);
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(row));
                break;
            case 1:
                table.Append({value, "True", ""});
                expected.push_back({value, "True", ""});
                break;
            default:
                expected[row].Team = value;
                table.Set(row, expected[row]);
                break;
        }
        if (step % 97 == 0 || step == 3999) {
            ASSERT_EQ(All(table), expected) << "after step " << step;
        }
    }
}

TEST(RecordTable, NewAndOpenOverALoadedDocumentKeepNothingOfIt) {
    FederationDocument doc;
    ASSERT_TRUE(::tarrowby::testing::LoadFederationText(doc, std::string(kText)).ok());
    doc.Set<TitleRecord>(2, {"Changed", "False", "False"});

    FederationDocument other;
    ASSERT_TRUE(
        ::tarrowby::testing::LoadFederationText(other, "1\r\nB,,,,,,,,,\r\n0\r\n0\r\n").ok());
    doc = other;
    EXPECT_EQ(doc.Titles(), std::vector<TitleRecord>{});
    EXPECT_EQ(doc.Fed(1).Name, "B");

    ASSERT_TRUE(::tarrowby::testing::LoadFederationText(doc, std::string(kText)).ok());
    doc.Set<TitleRecord>(1, {"Changed", "False", "False"});
    doc.ResetDocument();
    const FederationDocument fresh;
    EXPECT_EQ(doc.Feds(), fresh.Feds());
    EXPECT_EQ(doc.Titles(), fresh.Titles());
    EXPECT_EQ(doc.Wrestlers(), fresh.Wrestlers());
}

}  // namespace
}  // namespace tarrowby
