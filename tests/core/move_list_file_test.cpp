#include "core/movelists/move_list_file.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::TempDir;
using ::tarrowby::testing::WriteFile;

struct ReadCase {
    const char* name;
    std::string bytes;
    std::string style;
    std::vector<std::string> moves;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class MoveListReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MoveListReading, GivesTheStyleAndTheMoves) {
    TempDir dir;
    WriteFile(dir.File("list.tbm"), GetParam().bytes);
    MoveList list;
    ASSERT_TRUE(ReadMoveList(dir.File("list.tbm"), list).ok());
    EXPECT_EQ(list.style, GetParam().style);
    EXPECT_EQ(list.moves, GetParam().moves);

    // A draw that selects move k gives the k-th move the reader gives.
    const size_t count = list.moves.size();
    for (size_t k = 1; k <= count; ++k) {
        // The draw is the middle of the k-th of `count` equal slices of 0 to 1, so rounding cannot
        // push it into a neighbouring slice. With three moves and k = 2 it is 0.5, and floor(0.5 *
        // 3) + 1 = 2.
        testing::ScriptedRandom random(
            {(static_cast<double>(k) - 0.5) / static_cast<double>(count)});
        std::string move;
        ASSERT_TRUE(PickRandomMove(dir.File("list.tbm"), random, move).ok());
        EXPECT_EQ(move, list.moves[k - 1]) << "move " << k;
    }
    if (count == 0) {
        testing::ScriptedRandom random;
        std::string move;
        EXPECT_EQ(PickRandomMove(dir.File("list.tbm"), random, move).error, MoveListError::NoMoves);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveListReading,
    ::testing::Values(
        ReadCase{"ThreeLines", "Power\r\nm1\r\nm2\r\n", "Power", {"m1", "m2"}},
        ReadCase{"CommaStaysInTheMove",
                 "Power\r\n#A lifts #R up, and drops him!\r\n",
                 "Power",
                 {"#A lifts #R up, and drops him!"}},
        ReadCase{
            "LeadingQuoteIsKept", "Power\r\n\"Wow\", says #R.\r\n", "Power", {"\"Wow\", says #R."}},
        ReadCase{"BlankLinesAreNotMoves",
                 "Power\r\nm1\r\n\r\n   \r\nm2\r\n\r\n\r\n",
                 "Power",
                 {"m1", "m2"}},
        ReadCase{"InvisibleLinesAreNotMoves",
                 std::string("Power\r\n\v\r\n\f\r\n\0\r\n \xA0\t\r\n\xAD\r\nm1\r\n", 28),
                 "Power",
                 {"m1"}},
        ReadCase{"LoneLf", "Power\nm1\nm2", "Power", {"m1", "m2"}},
        ReadCase{"LoneCr", "Power\rm1\rm2\r", "Power", {"m1", "m2"}},
        ReadCase{"MixedLineEnds", "Power\r\nm1\nm2\rm3", "Power", {"m1", "m2", "m3"}},
        ReadCase{"StyleOnly", "Power\r\n", "Power", {}}, ReadCase{"EmptyFile", "", "", {}},
        ReadCase{"EmptyStyleLine", "\r\nm1\r\n", "", {"m1"}},
        ReadCase{"EightBitText",
                 "Fran\xE7"
                 "ais\r\n#A \x93hits\x94 #R\r\n",
                 "Fran\xE7"
                 "ais",
                 {"#A \x93hits\x94 #R"}},
        // As an editor saves UTF-8, without the byte-order mark and with it:
        // the same characters in the 8-bit set, and never the mark.
        ReadCase{"Utf8",
                 "B\xC3\xB6m Style\r\n#A h\xC3\xA4mmers #R\r\n",
                 "B\xF6m Style",
                 {"#A h\xE4mmers #R"}},
        ReadCase{"Utf8WithTheMark",
                 "\xEF\xBB\xBF"
                 "B\xC3\xB6m Style\r\n#A h\xC3\xA4mmers #R \xE2\x82\xAC\r\n",
                 "B\xF6m Style",
                 {"#A h\xE4mmers #R \x80"}},
        ReadCase{"PlainTextWithTheMark", "\xEF\xBB\xBFPower\r\nm1\r\n", "Power", {"m1"}},
        ReadCase{"MarkOnly", "\xEF\xBB\xBF", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveListFile, ReadErrorsAreDistinct) {
    TempDir dir;
    MoveList list;
    EXPECT_EQ(ReadMoveList("", list).error, MoveListError::NoPath);
    EXPECT_EQ(ReadMoveList(dir.File("missing.tbm"), list).error, MoveListError::NotFound);
    MoveListResult folder = ReadMoveList(dir.path(), list);
    EXPECT_EQ(folder.error, MoveListError::CannotRead);
    EXPECT_EQ(folder.reason, "it is a folder, not a file");
    // This device never reaches an end of file, so a reader that kept going until the end would
    // hang here instead of failing.
    EXPECT_EQ(ReadMoveList("/dev/zero", list).error, MoveListError::CannotRead);
}

// UTF-8 with a character the 8-bit set lacks is refused, naming it, by the
// editor's reading and by a match's pick alike (which then takes no draw).
TEST(MoveListFile, Utf8TheSetCannotHoldIsRefusedByName) {
    TempDir dir;
    const std::string reason =
        "it is UTF-8 text holding characters that Windows-1252, the character set of move list "
        "files, cannot hold: \"\xE2\x98\x83\" (U+2603 SNOWMAN); keep only characters "
        "Windows-1252 has and save it as Windows-1252 (ANSI) text";
    for (const std::string& bytes : {std::string("Power\r\n#A \xE2\x98\x83 #R\r\n"),
                                     std::string("\xEF\xBB\xBFPower\r\n#A \xE2\x98\x83 #R")}) {
        WriteFile(dir.File("list.tbm"), bytes);
        MoveList list;
        const MoveListResult read = ReadMoveList(dir.File("list.tbm"), list);
        EXPECT_EQ(read.error, MoveListError::CannotRead);
        testing::ScriptedRandom random;
        std::string move;
        const MoveListResult picked = PickRandomMove(dir.File("list.tbm"), random, move);
        EXPECT_EQ(picked.error, MoveListError::CannotRead);
        EXPECT_EQ(random.drawn, 0);
        if (bytes[0] == 'P') {
            EXPECT_EQ(read.reason, reason);
            EXPECT_EQ(picked.reason, reason);
        }
    }
}

// A list whose every letter beyond ASCII forms UTF-8 ("Ã©" alone, which
// UTF-8 reads as "é"), or whose style begins with the bytes of the mark,
// would read back as other text: it is refused, naming the line.
TEST(MoveListFile, TextThatWouldReadBackAsUtf8IsRefused) {
    TempDir dir;
    const std::string path = dir.File("power.tbm");
    WriteFile(path, "old");
    struct Case {
        MoveList list;
        std::string reason;
    };
    const Case cases[] = {
        {{"Power", {"m1", "#A hits \xC3\xA9"}},
         "move 2 would read back as \"#A hits \xC3\xA9\": every letter beyond ASCII in the list "
         "forms UTF-8 text, so it would be read as UTF-8; change it and save again"},
        {{"P\xC3\xA9", {"m1"}},
         "the style would read back as \"P\xC3\xA9\": every letter beyond ASCII in the list "
         "forms UTF-8 text, so it would be read as UTF-8; change it and save again"},
        {{"\xEF\xBB\xBFPower", {"m1 \xE9"}},
         "the style begins with \"\xC3\xAF\xC2\xBB\xC2\xBF\", which marks a file as UTF-8 "
         "text; change it and save again"},
    };
    for (const Case& c : cases) {
        for (const Status& status : {WriteMoveList(path, c.list), CheckMoveList(c.list)}) {
            ASSERT_FALSE(status.ok());
            EXPECT_EQ(status.reason(), c.reason);
        }
    }
    EXPECT_EQ(testing::ReadFile(path), "old");
    // One accented letter beside it tells Windows-1252.
    MoveList both{"Power", {"#A hits \xC3\xA9", "Caf\xE9"}};
    ASSERT_TRUE(WriteMoveList(path, both).ok());
    MoveList back;
    ASSERT_TRUE(ReadMoveList(path, back).ok());
    EXPECT_EQ(back.moves, both.moves);
}

TEST(MoveListFile, WritesTheStyleThenOneLinePerMove) {
    TempDir dir;
    const std::string path = dir.File("power.tbm");
    MoveList list{"Power", {"m1", "#A lifts #R up, and drops him!", "\"Ouch\""}};
    ASSERT_TRUE(WriteMoveList(path, list).ok());
    // Quotes and commas go out as they are, with no CSV-style quoting, and the last move gets a CR
    // LF too.
    EXPECT_EQ(testing::ReadFile(path),
              "Power\r\nm1\r\n#A lifts #R up, and drops him!\r\n\"Ouch\"\r\n");
    MoveList back;
    ASSERT_TRUE(ReadMoveList(path, back).ok());
    EXPECT_EQ(back.moves, list.moves);
}

// A break inside a move or the style would come back as extra lines and shift what counts as a
// move. The old contents must survive both refusals, so the check has to come before the file is
// overwritten.
TEST(MoveListFile, ALineBreakInsideAMoveIsRefused) {
    TempDir dir;
    const std::string path = dir.File("power.tbm");
    WriteFile(path, "old");
    EXPECT_FALSE(WriteMoveList(path, {"Power", {"m1", "two\r\nlines"}}).ok());
    EXPECT_FALSE(WriteMoveList(path, {"Po\nwer", {}}).ok());
    EXPECT_EQ(testing::ReadFile(path), "old");
}

TEST(PickRandomMove, OneDrawPicksFloorOfRTimesCountPlusOne) {
    TempDir dir;
    const std::string path = dir.File("list.tbm");
    WriteFile(path, "Style\r\nfirst\r\nsecond\r\nthird\r\n");
    // Times three, these give 0, 0.9999, 1.0002, 2.0001 and 2.9997. Their floors plus one are 1,
    // 1, 2, 3 and 3, so the draws sit just either side of each boundary.
    testing::ScriptedRandom random({0.0, 0.3333, 0.3334, 0.6667, 0.9999});
    std::vector<std::string> picked;
    for (int call = 0; call < 5; ++call) {
        std::string move;
        ASSERT_TRUE(PickRandomMove(path, random, move).ok());
        picked.push_back(move);
        EXPECT_EQ(random.drawn, call + 1);
    }
    EXPECT_EQ(picked, (std::vector<std::string>{"first", "first", "second", "third", "third"}));
}

TEST(PickRandomMove, ReadsTheFileAfreshEachTime) {
    TempDir dir;
    const std::string path = dir.File("list.tbm");
    WriteFile(path, "Style\r\nold move\r\n");
    testing::ScriptedRandom random({0.5, 0.5});
    std::string move;
    ASSERT_TRUE(PickRandomMove(path, random, move).ok());
    EXPECT_EQ(move, "old move");
    // The new text has the same path and length as the old, so a reader that kept the list and
    // compared sizes would still return the old move.
    WriteFile(path, "Style\r\nnew move\r\n");
    ASSERT_TRUE(PickRandomMove(path, random, move).ok());
    EXPECT_EQ(move, "new move");
}

TEST(PickRandomMove, EveryMoveComesUpAboutEquallyOften) {
    TempDir dir;
    const std::string path = dir.File("list.tbm");
    WriteFile(path, "Style\r\nleft\r\nright\r\n");
    SystemRandomSource random;
    const int draws = 10000;
    int left = 0;
    for (int i = 0; i < draws; ++i) {
        std::string move;
        ASSERT_TRUE(PickRandomMove(path, random, move).ok());
        ASSERT_TRUE(move == "left" || move == "right") << move;
        left += move == "left" ? 1 : 0;
    }
    // Ten standard deviations either side of half.
    EXPECT_NEAR(left, draws / 2, 500);
}

// A failed pick leaves the caller's string alone, gives a reason and uses up no random number, so
// later draws are not shifted.
TEST(PickRandomMove, FailsWithoutMovesAndTakesNoDraw) {
    TempDir dir;
    WriteFile(dir.File("style_only.tbm"), "Style\r\n\r\n");
    testing::ScriptedRandom random;
    std::string move = "unchanged";
    struct Case {
        std::string path;
        MoveListError error;
    };
    for (const Case& c : {Case{dir.File("style_only.tbm"), MoveListError::NoMoves},
                          Case{dir.File("missing.tbm"), MoveListError::NotFound},
                          Case{"", MoveListError::NoPath}}) {
        MoveListResult result = PickRandomMove(c.path, random, move);
        EXPECT_EQ(result.error, c.error) << c.path;
        EXPECT_FALSE(result.reason.empty());
    }
    EXPECT_EQ(random.drawn, 0);
    EXPECT_EQ(move, "unchanged");
}

}  // namespace
}  // namespace tarrowby
