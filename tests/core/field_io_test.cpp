/*
 * Checks the reading and writing of the comma-separated text that federation files are made of.
 * FieldReader walks through a byte string and gives one item at a time as a view into it, taking
 * commas and line ends alike as separators, so a record may wrap over several lines. ParseCount
 * turns such an item into a number within the allowed range. FieldWriter goes the other way and is
 * used in the order Open, writes, Close.
 */
#include "core/document/field_io.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::TempDir;

// Every item the reader gives; a reader started where this one had got to
// reads on the same, as a record read from a file reads its fields again.
std::vector<std::string> AllItems(const std::string& bytes) {
    // The items are views into bytes, which must outlive them; the list keeps copies.
    FieldReader reader(bytes);
    std::vector<std::string> items;
    std::string_view item;
    while (!reader.AtEnd()) {
        FieldReader again(bytes, reader.Offset());
        std::string_view same;
        EXPECT_EQ(reader.ReadItem(item), FieldError::None);
        EXPECT_EQ(again.ReadItem(same), FieldError::None);
        // Equal addresses, not just equal text, show that both readers stopped at the same place
        // in bytes and that neither made a copy.
        EXPECT_EQ(same.data(), item.data());
        EXPECT_EQ(same.size(), item.size());
        items.emplace_back(item);
    }
    // Reading on after the end gives an error each time, not an empty item, so a missing field can
    // be told from an empty one.
    EXPECT_EQ(reader.ReadItem(item), FieldError::InputPastEnd);
    return items;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> items;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class FieldReaderItems : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FieldReaderItems, ReadsTheseItems) {
    EXPECT_EQ(AllItems(GetParam().bytes), GetParam().items);
}

// Spaces before an item are skipped but those after an unquoted one are kept, hence "12 " with its
// space. After a closing quote everything up to the next comma or line end is dropped: in the case
// with quotes in the junk, x"y goes, and b" is then read as an unquoted item that keeps its quote.
// A blank line counts as one empty item.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldReaderItems,
    ::testing::Values(
        ReadCase{"QuotedRecord",
                 "\"New Federation\",\"New Fed\",\"None\"\r\n",
                 {"New Federation", "New Fed", "None"}},
        ReadCase{"CommaInsideQuotes", "\"Al, the giant\",\"x\"\r\n", {"Al, the giant", "x"}},
        ReadCase{"EmptyQuoted", "\"\",\"\"\r\n", {"", ""}},
        ReadCase{"CountWithSpaces", " 12 \r\n", {"12 "}},
        ReadCase{"UnquotedSplitsAtComma", "Power, slam\r\n", {"Power", "slam"}},
        ReadCase{"LoneLf", "a\nb\n", {"a", "b"}}, ReadCase{"LoneCr", "a\rb\r", {"a", "b"}},
        ReadCase{"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
        ReadCase{"BlankLineIsAnEmptyItem", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        ReadCase{"JunkAfterClosingQuoteIsDropped", "\"a\"xyz,\"b\"\r\n", {"a", "b"}},
        ReadCase{"QuoteInsideUnquotedItemIsKept", "ab\"c,d\r\n", {"ab\"c", "d"}},
        ReadCase{"UnquotedAfterJunkWithQuotes", "\"a\"x\"y,b\"\r\n", {"a", "b\""}},
        ReadCase{"SpacesBeforeAQuotedItem", "  \"a\",  b\r\n", {"a", "b"}},
        ReadCase{"QuotedItemHoldingALineBreak", "\"a\r\nb\",c", {"a\r\nb", "c"}},
        ReadCase{"RecordWrappedOverTwoLines", "\"a\"\r\n\"b\"\r\n", {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a file cut short leaves: the item it ends inside of, or nothing but
// spaces where an item should be, is a missing item.
TEST(FieldReader, AnItemTheFileEndsBeforeOrInsideIsMissing) {
    const std::pair<std::string, FieldError> cases[] = {
        {"\"a\",\"Fal", FieldError::Unterminated},
        {"\"a\",\"Fal\r\n", FieldError::Unterminated},
        {"\"a\",   ", FieldError::InputPastEnd},
        {"\"a\",", FieldError::InputPastEnd},
    };
    // The first item is whole in each case, so the error belongs to the second alone. An opened
    // quote that never closes is Unterminated, even when a line end follows, since a quoted item
    // may hold line breaks.
    for (const auto& [bytes, error] : cases) {
        FieldReader reader(bytes);
        std::string_view item;
        ASSERT_EQ(reader.ReadItem(item), FieldError::None) << bytes;
        EXPECT_EQ(item, "a");
        EXPECT_EQ(reader.ReadItem(item), error) << bytes;
    }
}

TEST(FieldReader, EndOfFileOnlyAfterTheLastLineEnd) {
    FieldReader reader("\"a\",\"b\"\r\n");
    std::string_view item;
    EXPECT_FALSE(reader.AtEnd());
    ASSERT_EQ(reader.ReadItem(item), FieldError::None);
    EXPECT_FALSE(reader.AtEnd());
    ASSERT_EQ(reader.ReadItem(item), FieldError::None);
    EXPECT_EQ(item, "b");
    // Reading the last item also takes the CR LF after it; otherwise a file that ends properly
    // would seem to hold one more, empty item.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadItem(item), FieldError::InputPastEnd);
}

TEST(ParseCount, AcceptsWholeNumbersFrom0To32767) {
    struct Case {
        std::string text;
        bool ok;
        int value;
    };
    // The value is limited, not the number of digits, so 0032767 passes. 99999999999 does not fit
    // in 32 bits and must be refused, not wrapped into range. Spaces are allowed around the digits
    // but not between them.
    for (const Case& c : std::vector<Case>{{"0", true, 0},
                                           {" 7 ", true, 7},
                                           {"32767", true, 32767},
                                           {"0032767", true, 32767},
                                           {"32768", false, 0},
                                           {"99999999999", false, 0},
                                           {"-1", false, 0},
                                           {"+1", false, 0},
                                           {"1.5", false, 0},
                                           {"", false, 0},
                                           {"  ", false, 0},
                                           {"1 2", false, 0},
                                           {"x", false, 0}}) {
        // Starts at a value no count can have, so a successful parse of "0" that failed to store
        // its result would be noticed.
        int value = -1;
        EXPECT_EQ(ParseCount(c.text, value), c.ok) << '"' << c.text << '"';
        // After a refusal the value is not looked at; a caller can rely on the returned bool
        // alone.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(FieldWriter, WritesRecordsPlainLinesAndCounts) {
    TempDir dir;
    FieldWriter writer;
    writer.Open(dir.File("out.txt"));
    writer.WriteRecord({"New Federation", "New Fed", ""});
    // A plain line goes out without quotes, so its comma would split it into two items if
    // FieldReader read it back.
    writer.WritePlainLine("Power, slam");
    writer.WritePlainLine("");
    writer.WriteCount(12);
    // Close comes before the file is read back, and its Status is where the outcome of the writing
    // is reported.
    ASSERT_TRUE(writer.Close().ok());
    EXPECT_EQ(testing::ReadFile(dir.File("out.txt")),
              "\"New Federation\",\"New Fed\",\"\"\r\nPower, slam\r\n\r\n12\r\n");
}

}  // namespace
}  // namespace tarrowby
