#include "core/platform/file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/platform/leftover_temporaries.h"
#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::TempDir;
using ::tarrowby::testing::WriteFile;

// Counts the names directly in the folder without going into subfolders. The iterator leaves out
// "." and "..", so a folder with one file gives 1.
size_t EntriesIn(const std::string& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++n;
    }
    return n;
}

TEST(WriteFileAtomically, ReplacesTheFileAndKeepsItsPermissions) {
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    WriteFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new").ok());
    EXPECT_EQ(ReadFile(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits. A file created afresh gets its mode from its creator and
    // the umask, so a replacement has to be given 0640 explicitly.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);  // no temporary file left behind
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("real"));
    const std::string target = dir.File("real/fed.tbf");
    WriteFile(target, "old");
    const std::string link = dir.File("link.tbf");
    // A relative target resolves against the link's own folder, not the working directory.
    ASSERT_EQ(::symlink("real/fed.tbf", link.c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(link, "new").ok());
    // Renaming a new file onto the link's path would turn the link into a plain file and leave the
    // target with the old text, so both are checked.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "new");
}

TEST(WriteFileAtomically, FailsWithAReasonAndLeavesNothingBehind) {
    TempDir dir;
    WriteFile(dir.File("plain"), "x");
    std::filesystem::create_directory(dir.File("folder"));
    // In turn: a parent that does not exist, a parent that is a file, a target that is a folder,
    // and no path at all.
    for (const std::string& path :
         {dir.File("missing/f"), dir.File("plain/f"), dir.File("folder"), std::string()}) {
        Status status = WriteFileAtomically(path, "data");
        EXPECT_FALSE(status.ok()) << path;
        EXPECT_FALSE(status.reason().empty()) << path;
    }
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
    // The count above does not look inside the folder, where a temporary file could also have been
    // left.
    EXPECT_EQ(EntriesIn(dir.File("folder")), 0u);
}

// A digest taken piece by piece, however the bytes are cut, is the digest of
// the whole; bytes that differ anywhere give another.
TEST(Digest, OfPiecesIsTheDigestOfTheWhole) {
    std::string bytes;
    for (int k = 0; k < 1000; ++k) {
        // 37 and 251 share no factor, so the bytes run 0, 37, 74 and so on to 222, then 8, and
        // take every value from 0 to 250 before they repeat.
        bytes += static_cast<char>(k * 37 % 251);
    }
    const std::uint64_t whole = DigestOf(bytes);
    // Some sizes divide 1000 evenly and others leave a short last piece: 33 gives thirty pieces
    // and then 10 bytes, 999 gives one piece and then a single byte.
    for (const size_t piece : {size_t{1}, size_t{3}, size_t{8}, size_t{31}, size_t{32}, size_t{33},
                               size_t{100}, size_t{999}}) {
        Digest digest;
        for (size_t at = 0; at < bytes.size(); at += piece) {
            digest.Add(std::string_view(bytes).substr(at, piece));
        }
        // An empty piece, even at the end, must leave the value alone.
        digest.Add("");
        EXPECT_EQ(digest.Value(), whole) << piece;
    }
    for (const size_t at : {size_t{0}, size_t{7}, size_t{500}, size_t{990}, size_t{999}}) {
        std::string changed = bytes;
        // Flips the lowest bit only, so a single changed bit anywhere from the first byte to the
        // last must show.
        changed[at] = static_cast<char>(changed[at] ^ 1);
        EXPECT_NE(DigestOf(changed), whole) << at;
    }
    // One zero byte more has to count, so padding with zeros may not give the same digest.
    EXPECT_NE(DigestOf(bytes + '\0'), whole);
    // Built by count, because the literal "\0" would convert to an empty string.
    EXPECT_NE(DigestOf(""), DigestOf(std::string(1, '\0')));
}

// A file made piece by piece is the pieces in order, with their digest; a
// refusal midway leaves the old file and nothing else.
TEST(WriteFileAtomically, WritesPiecesAsTheyAreMadeOrNothingWhenRefused) {
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    WriteFile(path, "old");
    FileVersion written;
    ASSERT_TRUE(WriteFileAtomically(
                    path,
                    [](ByteSink& sink) {
                        // The empty piece in the middle must neither end the file nor disturb the
                        // digest.
                        for (const char* piece : {"one,", "", "two,", "three"}) {
                            EXPECT_TRUE(sink.Put(piece));
                        }
                        return Status::Ok();
                    },
                    &written)
                    .ok());
    EXPECT_EQ(ReadFile(path), "one,two,three");
    EXPECT_EQ(written.digest, DigestOf("one,two,three"));
    EXPECT_EQ(std::optional(written.stamp), StampOf(path));

    // A mebibyte is put before the refusal, so the write is well under way when it has to be
    // abandoned. The callback's own reason must reach the caller unaltered.
    Status refused = WriteFileAtomically(path, [](ByteSink& sink) {
        sink.Put(std::string(1 << 20, 'x'));
        return Status::Error("it holds what cannot be stored");
    });
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.reason(), "it holds what cannot be stored");
    EXPECT_EQ(ReadFile(path), "one,two,three");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// The temporary file's name does not grow with the target's, so a name as
// long as the system allows still saves.
class LongNames : public ::testing::TestWithParam<size_t> {};

// The parameter is the length of the whole name, so 4 is taken off for ".tbf": 255 makes 251
// letters and the ending.
TEST_P(LongNames, SaveLikeShortOnes) {
    TempDir dir;
    const std::string path = dir.File(std::string(GetParam() - 4, 'n') + ".tbf");
    WriteFile(path, "old");
    Status status = WriteFileAtomically(path, "new");
    ASSERT_TRUE(status.ok()) << status.reason();
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// 255 bytes is the usual limit for one name on Linux, so a temporary name made by adding to the
// longest one would be refused.
INSTANTIATE_TEST_SUITE_P(Lengths, LongNames, ::testing::Values(5, 200, 247, 248, 255));

// O_TMPFILE is given the folder and makes a file without a name in it, which is gone once closed.
// A failed open means the killed-save test cannot hold here.
bool NamelessFilesWork(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

// A save killed at any moment leaves the old file or the new one, whole, and
// nothing that the next Open (as here) or save of the file does not remove.
TEST(WriteFileAtomically, AKilledSaveLeavesNothingBehind) {
    TempDir dir;
    if (!NamelessFilesWork(dir.path())) {
        GTEST_SKIP() << "this file system has no nameless temporary files";
    }
    const std::string path = dir.File("fed.tbf");
    const std::string first(32 << 20, 'a');
    const std::string second(32 << 20, 'b');
    WriteFile(path, first);
    for (int round = 0; round < 5; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int k = 0;; ++k) {
                (void)WriteFileAtomically(path, k % 2 ? first : second);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 17 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (std::optional<Leftover> newer = SettleLeftovers(path)) {
            RemoveLeftover(*newer);
        }
        EXPECT_EQ(EntriesIn(dir.path()), 1u) << "round " << round;
        const std::string now = ReadFile(path);
        EXPECT_TRUE(now == first || now == second) << "round " << round;
    }
}

// The version a save gives is the file's own stamp, so the next save finds
// the file unchanged without reading it again; in place too, for the file's
// owner.
TEST(WriteFileAtomically, GivesTheStampTheFileHas) {
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    for (bool linked : {false, true}) {
        WriteFile(path, "old");
        if (linked) {
            ASSERT_EQ(::link(path.c_str(), dir.File("link.tbf").c_str()), 0);
        }
        FileStamp written;
        ASSERT_TRUE(WriteFileAtomically(path, "new", &written).ok());
        EXPECT_EQ(StampOf(path), std::optional(written)) << (linked ? "in place" : "replaced");
    }
}

// A save removes what killed saves of the same file left beside it, and
// nothing of another file's.
TEST(WriteFileAtomically, RemovesWhatKilledSavesOfTheFileLeftBesideIt) {
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    WriteFile(path, "old");
    std::string partial = dir.File(PartialTemporaryPattern("fed.tbf"));
    partial.replace(partial.size() - 6, 6, "q1W2e3");
    const std::string whole = dir.File(WholeTemporaryName("fed.tbf", 7));
    const std::string others = dir.File(WholeTemporaryName("other.tbf", 7));
    for (const std::string& left : {partial, whole, others}) {
        WriteFile(left, "left");
    }
    ASSERT_TRUE(WriteFileAtomically(path, "new").ok());
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_FALSE(std::filesystem::exists(partial));
    EXPECT_FALSE(std::filesystem::exists(whole));
    EXPECT_TRUE(std::filesystem::exists(others));
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

TEST(ReadWholeFile, ReportsWhatWentWrong) {
    TempDir dir;
    std::string contents = "unchanged";
    EXPECT_EQ(ReadWholeFile(dir.File("missing"), contents).error, ReadError::NotFound);
    EXPECT_EQ(ReadWholeFile(dir.path(), contents).error, ReadError::IsFolder);
    EXPECT_EQ(contents, "unchanged");
    // The explicit length keeps the NUL and what follows it; the read must also leave the line
    // ending as it is.
    WriteFile(dir.File("f"), std::string("a\0b\r\n", 5));
    ASSERT_TRUE(ReadWholeFile(dir.File("f"), contents).ok());
    EXPECT_EQ(contents, std::string("a\0b\r\n", 5));
}

}  // namespace
}  // namespace tarrowby

namespace tarrowby {
namespace {

// Whatever stands at the path, reading it never blocks, never ends the
// program and never fills memory: only regular files of a sane size are read.
struct OddFile {
    const char* name;
    std::function<std::string(const TempDir&)> make;  // gives the path
    ReadError error;
    // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const OddFile& c, std::ostream* os) { *os << c.name; }
};

class OddFiles : public ::testing::TestWithParam<OddFile> {};

TEST_P(OddFiles, AreRefusedWithAReason) {
    TempDir dir;
    const std::string path = GetParam().make(dir);
    std::string contents = "unchanged";
    ReadResult result = ReadWholeFile(path, contents);
    EXPECT_EQ(result.error, GetParam().error) << result.reason;
    EXPECT_FALSE(result.reason.empty());
    EXPECT_LT(result.reason.size(), 100u);
    EXPECT_EQ(contents, "unchanged");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddFiles,
    ::testing::Values(
        OddFile{"Missing", [](const TempDir& d) { return d.File("missing"); }, ReadError::NotFound},
        OddFile{"Folder", [](const TempDir& d) { return d.path(); }, ReadError::IsFolder},
        OddFile{"Fifo",
                [](const TempDir& d) {
                    // Opening a pipe for reading normally waits for a writer, and there is none,
                    // so a plain open would hang the test.
                    const std::string path = d.File("x.tbf");
                    EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
                    return path;
                },
                ReadError::NotRegular},
        OddFile{"EndlessDevice", [](const TempDir&) { return std::string("/dev/zero"); },
                ReadError::NotRegular},
        OddFile{"SparseHundredGigabytes",
                [](const TempDir& d) {
                    const std::string path = d.File("huge.tbf");
                    WriteFile(path, "");
                    // Sets the size to 100 GiB without writing data. The ll matters: 100 << 30
                    // does not fit in an int.
                    EXPECT_EQ(::truncate(path.c_str(), 100ll << 30), 0);
                    return path;
                },
                ReadError::TooLarge},
        OddFile{"JustTooLarge",
                [](const TempDir& d) {
                    const std::string path = d.File("large.tbf");
                    WriteFile(path, "");
                    // One byte over the limit, to pin the boundary itself.
                    EXPECT_EQ(::truncate(path.c_str(), static_cast<off_t>(kMaxFileBytes + 1)), 0);
                    return path;
                },
                ReadError::TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
