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
                 "file:///tmp/bad%FFdir/x.tbm"}),
    [](const auto& info) { return std::string(info.param.name); });

// A relative path that looks like an address is escaped, so it is never
// read as that address; it names no absolute path, so it opens nothing.
TEST(MoveListPaths, ARelativePathThatLooksLikeAnAddressIsEscapedAndOpensNothing) {
    EXPECT_EQ(StoredMoveListPath("file://x"), "file://file%3A//x");
    EXPECT_EQ(SystemMoveListPath("file://file%3A//x"), std::nullopt);
}

TEST(MoveListPaths, StoredTextFromOlderFilesOpensAsItAlwaysDid) {
    EXPECT_EQ(SystemMoveListPath("C:\\Fed\\power.tbm"), "C:\\Fed\\power.tbm");
    EXPECT_EQ(SystemMoveListPath(""), "");
    // A file URI with a stray "%" keeps it.
    EXPECT_EQ(SystemMoveListPath("file:///a%2/b%zz%41"), "/a%2/b%zzA");
}

// A stored address that does not name exactly one absolute path on this
// machine opens nothing: a match refuses it as it refuses a missing list.
struct RefusedCase {
    const char* name;
    std::string stored;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedMoveListPaths : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMoveListPaths, NameNoFile) {
    EXPECT_EQ(SystemMoveListPath(GetParam().stored), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedMoveListPaths,
    ::testing::Values(RefusedCase{"EscapedNul", "file:///tmp/x%00y.tbm"},
                      RefusedCase{"NulInPlainText", std::string("/tmp/x\0y.tbm", 12)},
                      RefusedCase{"Localhost", "file://localhost/tmp/x.tbm"},
                      RefusedCase{"OtherHost", "file://server/share/x.tbm"},
                      RefusedCase{"RelativePath", "file://x.tbm"}, RefusedCase{"NoPath", "file://"},
                      RefusedCase{"Query", "file:///tmp/x.tbm?y"},
                      RefusedCase{"Fragment", "file:///tmp/x.tbm#y"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
