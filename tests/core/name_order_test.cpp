#include "core/roster/name_order.h"

#include <gtest/gtest.h>

namespace tarrowby {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::vector<std::string_view> views(names.begin(), names.end());
    std::vector<std::string> sorted;
    for (size_t i : NameOrder(views)) {
        sorted.push_back(names[i]);
    }
    return sorted;
}

struct OrderCase {
    const char* name;
    std::vector<std::string> given;  // Windows-1252 bytes
    std::vector<std::string> sorted;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class NameOrdering : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NameOrdering, SortsAsAPersonsLanguageDoes) {
    EXPECT_EQ(Sorted(GetParam().given), GetParam().sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameOrdering,
    ::testing::Values(
        OrderCase{"ZedAndAbe", {"Zed", "Abe"}, {"Abe", "Zed"}},
        OrderCase{"CaseIgnored", {"bob", "Al", "ann"}, {"Al", "ann", "bob"}},
        OrderCase{"SpacesIgnored",
                  {"DQ", "Double DQ", "Finisher In Ring"},
                  {"Double DQ", "DQ", "Finisher In Ring"}},
        // Names equal but for case keep the order they came in.
        OrderCase{"OnlyCaseDiffers", {"al", "AL", "Al"}, {"al", "AL", "Al"}},
        OrderCase{"SameNameKeepsItsOrder", {"Twin", "A", "Twin"}, {"A", "Twin", "Twin"}},
        OrderCase{"AccentsBesideTheirLetters",
                  {"Zoe", "\xD6ko", "\xC9mile", "Ed", "\xC1ngel", "Fay", "Oz"},
                  {"\xC1ngel", "Ed", "\xC9mile", "Fay", "\xD6ko", "Oz", "Zoe"}},
        OrderCase{"AccentAfterItsPlainTwin", {"\xC9mile", "Emile"}, {"Emile", "\xC9mile"}},
        OrderCase{"HyphensAndApostrophesIgnored",
                  {"Al-Bundy", "Alan", "O'Neil", "Oliver", "Ob"},
                  {"Alan", "Al-Bundy", "Ob", "Oliver", "O'Neil"}},
        OrderCase{"EightBitLetters", {"\x9Asa", "\x8Ara", "Sz"}, {"\x8Ara", "\x9Asa", "Sz"}},
        OrderCase{"PrefixFirst", {"Bobby", "Bob", ""}, {"", "Bob", "Bobby"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NameSortKey, LongNamesAndEveryByteHaveKeys) {
    const std::string longName(5000, 'b');
    EXPECT_TRUE(NameLess("a", longName));
    EXPECT_TRUE(NameLess(longName, "c"));
    std::string every;
    for (int b = 1; b < 256; ++b) {
        every += static_cast<char>(b);
    }
    EXPECT_FALSE(NameSortKey(every).empty());
}

}  // namespace
}  // namespace tarrowby
