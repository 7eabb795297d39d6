/*
 * Checks the order in which CaseBlindOrder puts a list of names. Each case passes through Sorted,
 * which turns the returned positions back into names, so a wrong, missing or repeated position
 * shows up as a different list.
 */
#include "core/roster/case_blind.h"

#include <gtest/gtest.h>

namespace tarrowby {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> names) {
    // The views point into names, so names must stay unchanged until the last position has been
    // read.
    std::vector<std::string_view> views(names.begin(), names.end());
    std::vector<std::string> sorted;
    for (size_t i : CaseBlindOrder(views)) {
        sorted.push_back(names[i]);
    }
    return sorted;
}

struct OrderCase {
    const char* name;
    std::vector<std::string> given;
    std::vector<std::string> sorted;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class CaseBlindOrdering : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CaseBlindOrdering, SortsAsTheProgramsListsDo) {
    EXPECT_EQ(Sorted(GetParam().given), GetParam().sorted);
}

// A plain byte order would put "DQ" before "Double DQ", since Q is below o; with case ignored, o
// comes before q. Names that differ only in case fall back to byte order: "AL", "Al", "al".
// Accented letters pair up by case too, yet stay behind Z.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaseBlindOrdering,
    ::testing::Values(
        OrderCase{"ZedAndAbe", {"Zed", "Abe"}, {"Abe", "Zed"}},
        OrderCase{"CapitalsDoNotComeFirst",
                  {"DQ", "Double DQ", "Finisher In Ring"},
                  {"Double DQ", "DQ", "Finisher In Ring"}},
        OrderCase{"SmallAndCapitalAlike", {"bob", "Al", "ann"}, {"Al", "ann", "bob"}},
        OrderCase{"OnlyCaseDiffers", {"al", "AL", "Al"}, {"AL", "Al", "al"}},
        OrderCase{"SameNameKeepsItsOrder", {"Twin", "A", "Twin"}, {"A", "Twin", "Twin"}},
        OrderCase{
            "AccentedCapitals", {"\xE9mile", "\xC9mile", "Zoe"}, {"Zoe", "\xC9mile", "\xE9mile"}},
        OrderCase{"EightBitCapitals", {"\x9Asa", "\x8Ara"}, {"\x8Ara", "\x9Asa"}},
        OrderCase{"PrefixFirst", {"Bobby", "Bob", ""}, {"", "Bob", "Bobby"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
