// A saved file stays the file it was: its owner, group, mode and every name
// it has; a file the user may write in a folder the user may not is saved
// in place; and a file only touched or rewritten with its own bytes is not
// taken for another program's change.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/platform/file_system.h"
#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::TempDir;
using ::tarrowby::testing::WriteFile;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

size_t EntriesIn(const std::string& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++n;
    }
    return n;
}

void SkipUnlessRoot() {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make files of other owners";
    }
}

// Root's file that everyone may write, in root's folder that only root may
// write to (a shared folder): nobody saves it, in place.
TEST(SavingKeepsTheFile, AWritableFileInAFolderNobodyMayWriteIsSavedInPlace) {
    SkipUnlessRoot();
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string path = dir.File("shared.tbf");
    WriteFile(path, "root's old text");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const ino_t inode = StatOf(path).st_ino;

    const std::string failure = testing::RunAsNobody([&]() -> std::string {
        FileStamp written;
        Status status = WriteFileAtomically(path, "nobody's new text", &written);
        if (!status.ok()) {
            return "refused: " + status.reason();
        }
        return std::optional(written) == StampOf(path) ? "" : "the stamp is not the file's";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadFile(path), "nobody's new text");
    const struct stat st = StatOf(path);
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// A file with a second name: both names see the new text.
TEST(SavingKeepsTheFile, AHardLinkedFileIsWrittenInPlace) {
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    const std::string other = dir.File("other name.tbf");
    WriteFile(path, "old text, somewhat longer than the new");
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new text").ok());
    EXPECT_EQ(ReadFile(path), "new text");
    EXPECT_EQ(ReadFile(other), "new text");
    EXPECT_EQ(StatOf(path).st_nlink, 2u);
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// Replaced whole, a file keeps the owner, group and mode it had, where the
// running user may give them (root may).
TEST(SavingKeepsTheFile, AReplacedFileKeepsItsOwnerGroupAndMode) {
    SkipUnlessRoot();
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    WriteFile(path, "old");
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const ino_t inode = StatOf(path).st_ino;
    ASSERT_TRUE(WriteFileAtomically(path, "new").ok());
    EXPECT_EQ(ReadFile(path), "new");
    const struct stat st = StatOf(path);
    EXPECT_NE(st.st_ino, inode);  // replaced, not written over
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A write in place that fails part way (here the file size limit stops it)
// puts the old bytes back.
TEST(SavingKeepsTheFile, AnInPlaceWriteThatFailsPutsTheOldBytesBack) {
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    const std::string old = "the old text, which must survive";
    WriteFile(path, old);
    ASSERT_EQ(::link(path.c_str(), dir.File("link.tbf").c_str()), 0);
    const std::string failure = testing::RunInChild([&]() -> std::string {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit { 4096, 4096 };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return "cannot limit the file size";
        }
        Status status = WriteFileAtomically(path, std::string(64 * 1024, 'n'));
        if (status.ok()) {
            return "the write went through";
        }
        return status.reason().find("cannot be written") == std::string::npos
                   ? "the reason does not say why: " + status.reason()
                   : "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(ReadFile(dir.File("link.tbf")), old);
}

// What another program may do to a file after Tarrowby read it, and whether
// that is a change worth asking about.
struct ChangeCase {
    const char* name;
    std::function<void(const std::string& path)> act;
    bool changed;
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class ChangesOnDisk : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangesOnDisk, AreTheOnesThatChangeTheBytes) {
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    const std::string bytes = "1\r\n\"Fed\",\"F\"\r\n";
    WriteFile(path, bytes);
    const FileVersion version{StampOf(path).value(), DigestOf(bytes)};
    // Coarse file times: let the clock move on before the other program acts.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    GetParam().act(path);
    EXPECT_EQ(ChangedSince(path, version), GetParam().changed);
}

void PutBackTheModificationTime(const std::string& path, const struct stat& before) {
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangesOnDisk,
    ::testing::Values(
        ChangeCase{"Nothing", [](const std::string&) {}, false},
        ChangeCase{"Touched",
                   [](const std::string& path) {
                       ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), nullptr, 0), 0);
                   },
                   false},
        ChangeCase{"RewrittenWithTheSameBytes",
                   [](const std::string& path) {
                       const std::string bytes = ReadFile(path);
                       std::filesystem::remove(path);
                       WriteFile(path, bytes);
                   },
                   false},
        ChangeCase{"SameSizeWithTheModificationTimePutBack",
                   [](const std::string& path) {
                       const struct stat before = StatOf(path);
                       std::string bytes = ReadFile(path);
                       bytes[4] = 'G';
                       WriteFile(path, bytes);
                       PutBackTheModificationTime(path, before);
                   },
                   true},
        ChangeCase{"Longer",
                   [](const std::string& path) { WriteFile(path, ReadFile(path) + "0\r\n"); },
                   true},
        ChangeCase{"Gone", [](const std::string& path) { std::filesystem::remove(path); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileStamp, TellsAChangeWhoseModificationTimeWasPutBack) {
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    WriteFile(path, "abc");
    const struct stat before = StatOf(path);
    const std::optional<FileStamp> stamp = StampOf(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    WriteFile(path, "abd");
    PutBackTheModificationTime(path, before);
    EXPECT_NE(StampOf(path), stamp);
}

// A name for a copy takes no file that is there.
TEST(FreeFileName, TakesNoFileThatIsThere) {
    TempDir dir;
    EXPECT_EQ(FreeFileName(dir.path(), "league.tbf"), "league.tbf");
    WriteFile(dir.File("league.tbf"), "");
    EXPECT_EQ(FreeFileName(dir.path(), "league.tbf"), "league (2).tbf");
    WriteFile(dir.File("league (2).tbf"), "");
    std::filesystem::create_directory(dir.File("league (3).tbf"));
    EXPECT_EQ(FreeFileName(dir.path(), "league.tbf"), "league (4).tbf");
    WriteFile(dir.File("notes"), "");
    EXPECT_EQ(FreeFileName(dir.path(), "notes"), "notes (2)");
    WriteFile(dir.File(".hidden"), "");
    EXPECT_EQ(FreeFileName(dir.path(), ".hidden"), ".hidden (2)");
}

}  // namespace
}  // namespace tarrowby
