/*
 * Expands move templates in place: "#" and a capital letter stand for a wrestler's name, and a "*"
 * in the template ends the text. The receiver comes before the attacker in the two- and
 * three-party calls.
 */
#include "core/match/move_text.h"

#include <gtest/gtest.h>

namespace tarrowby {
namespace {

struct TemplateCase {
    const char* name;
    std::string text;
    std::string expanded;
    friend void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }
};

// Receiver Bob, attacker Al.
class TwoPartyTemplate : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TwoPartyTemplate, Expands) {
    std::string text = GetParam().text;
    ExpandMoveText("Bob", "Al", text);
    EXPECT_EQ(text, GetParam().expanded);
}

// Letters this form does not know stay as written, "#" included. In "##A" the first "#" starts no
// token and is kept, while the second still does, giving "#Al".
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoPartyTemplate,
    ::testing::Values(TemplateCase{"Both", "#A slams #R!", "Al slams Bob!"},
                      TemplateCase{"NoTokens", "What a match!", "What a match!"},
                      TemplateCase{"Empty", "", ""},
                      TemplateCase{"StarEndsIt", "#A hits a *big* lariat", "Al hits a "},
                      TemplateCase{"Adjacent", "#R#A", "BobAl"},
                      TemplateCase{"SmallLetterIsNoToken", "#a and #r", "#a and #r"},
                      TemplateCase{"OtherLetterStays", "#x marks #W", "#x marks #W"},
                      TemplateCase{"FinalHash", "number one #", "number one #"},
                      TemplateCase{"HashBeforeStar", "#*after", "#"},
                      TemplateCase{"DoubleHash", "##A", "#Al"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both names hold tokens and stars of their own; scanning inserted text again would replace "#R"
// inside the attacker's name or cut the result at its first star.
TEST(MoveText, NamesAreInsertedUnchangedAndNotScannedAgain) {
    std::string text = "#A meets #R";
    ExpandMoveText("#A*", "The *Star* #R", text);
    EXPECT_EQ(text, "The *Star* #R meets #A*");
}

TEST(MoveText, ThreeAndFourPartyForms) {
    std::string three = "#A and #W double-team #R (#B)";
    ExpandMoveText3("Rec", "Att", "Third", three);
    EXPECT_EQ(three, "Att and Third double-team Rec (#B)");

    // Here the arguments fill #C, #D, #A and #B in that order, and #R is not a token, so it stays.
    std::string four = "#A, #B, #C, #D, #R*";
    ExpandMoveText4("c", "d", "a", "b", four);
    EXPECT_EQ(four, "a, b, c, d, #R");
}

}  // namespace
}  // namespace tarrowby
