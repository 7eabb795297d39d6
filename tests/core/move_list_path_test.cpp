#include "core/movelists/move_list_path.h"

#include <gtest/gtest.h>

namespace tarrowby {
namespace {

// Every path the system can give is stored so that it opens again: as the
// 8-bit text files have always held where the set can hold it, else as a
// file URI of plain ASCII.
struct PathCase {
    const char* name;
    std::string system;  // the system's bytes
    std::string stored;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class MoveListPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(MoveListPaths, AreStoredSoTheyOpenAgain) {
    EXPECT_EQ(StoredMoveListPath(GetParam().system), GetParam().stored);
    EXPECT_EQ(SystemMoveListPath(GetParam().stored), GetParam().system);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveListPaths,
    ::testing::Values(
        PathCase{"Ascii", "/home/fed/power.tbm", "/home/fed/power.tbm"},
        PathCase{"PercentAndSpaces", "/home/fed/100% Power.tbm", "/home/fed/100% Power.tbm"},
        PathCase{"Latin", "/home/fed/Caf\xC3\xA9/power.tbm", "/home/fed/Caf\xE9/power.tbm"},
        PathCase{"Cyrillic", "/home/\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD/power.tbm",
                 "file:///home/%D0%98%D0%B2%D0%B0%D0%BD/power.tbm"},
        PathCase{"Chinese", "/home/\xE7\x8E\x8B/a b.tbm", "file:///home/%E7%8E%8B/a%20b.tbm"},
        PathCase{"NotUtf8",
                 "/tmp/bad\xFF"
                 "dir/x.tbm",
                 "file:///tmp/bad%FFdir/x.tbm"},
        PathCase{"LooksLikeAUri", "file://x", "file://file%3A//x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveListPaths, StoredTextFromOlderFilesOpensAsItAlwaysDid) {
    EXPECT_EQ(SystemMoveListPath("C:\\Fed\\power.tbm"), "C:\\Fed\\power.tbm");
    EXPECT_EQ(SystemMoveListPath(""), "");
    // A file URI with a stray "%" keeps it.
    EXPECT_EQ(SystemMoveListPath("file:///a%2/b%zz%41"), "/a%2/b%zzA");
}

}  // namespace
}  // namespace tarrowby
