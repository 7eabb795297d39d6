// Saves whose system calls fail part way, as a full or failing disk makes
// them fail: a failure never leaves the file damaged without the means to
// put it right, and is never reported as a success.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "core/platform/file_system.h"
#include "core/platform/unfinished_save.h"
#include "core/system_call_faults.h"
#include "test_support.h"

namespace tarrowby::testing {
namespace {

class Faults : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(path, old);
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);  // so it is written in place
        std::filesystem::remove_all(UnfinishedSavesFolder());
    }
    void TearDown() override { faults.clear(); }

    Status Save(const std::string& bytes, FileVersion* written = nullptr) {
        return WriteFileAtomically(
            path,
            [&](ByteSink& sink) {
                sink.Put(bytes);
                return Status::Ok();
            },
            written);
    }
    void Plan(Call call, const std::string& at, int error, int times = 1, size_t partly = 0) {
        faults.push_back(Fault{call, at, error, times, partly, {}, 0});
    }
    // Keeps the nameless temporary file from being linked, so the named
    // one is used.
    void NoNamelessFiles() { Plan(Call::Link, dir.path() + "/*", EPERM, -1); }

    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    const std::string other = dir.File("other name.tbf");
    const std::string old = std::string(5000, 'o');
    const std::string longer = std::string(9000, 'n');
    const std::string shorter = std::string(3000, 's');
};

// A write in place that fails once, whatever call fails, puts the old bytes
// back under both names and keeps no copy, and says why.
struct OnceCase {
    const char* name;
    Call call;
    int error;
    bool shrinking;
    const char* reason;
    friend void PrintTo(const OnceCase& c, std::ostream* os) { *os << c.name; }
};

class FailingOnce : public Faults, public ::testing::WithParamInterface<OnceCase> {};

TEST_P(FailingOnce, PutsTheOldBytesBack) {
    const OnceCase& c = GetParam();
    Plan(c.call, path, c.error, 1, c.call == Call::Write ? 2048 : 0);
    Status status = Save(c.shrinking ? shorter : longer);
    faults.clear();
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.reason().find(c.reason), std::string::npos) << status.reason();
    EXPECT_TRUE(ReadFile(path) == old);
    EXPECT_TRUE(ReadFile(other) == old);
    EXPECT_EQ(KeptCopies(), 0u);
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, FailingOnce,
    ::testing::Values(
        OnceCase{"WriteHalfWayOnAFullDisk", Call::Write, ENOSPC, false, "No space left"},
        OnceCase{"WritePastTheSizeLimit", Call::Write, EFBIG, false, "File too large"},
        OnceCase{"TruncateOfAShrinkingSave", Call::Truncate, EIO, true, "Input/output error"},
        OnceCase{"FlushOfTheFile", Call::Flush, EIO, false, "Input/output error"}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that keeps failing: the old bytes cannot be put back either. The
// message says so, and the bytes being saved stay kept, so the next Open
// offers to write them into the file.
TEST_F(Faults, AFailureThatStaysKeepsWhatWasBeingSaved) {
    for (Call call : {Call::Write, Call::Truncate}) {
        SCOPED_TRACE(call == Call::Write ? "write" : "truncate");
        WriteFile(path, old);
        const std::string& bytes = longer;  // a shorter one is put back without truncating
        Plan(call, path, EIO, -1, call == Call::Write ? 2048 : 0);
        Status status = Save(bytes);
        faults.clear();
        EXPECT_FALSE(status.ok());
        EXPECT_NE(status.reason().find("could not all be put back"), std::string::npos)
            << status.reason();
        EXPECT_NE(status.reason().find(UnfinishedSavesFolder()), std::string::npos);
        ASSERT_TRUE(ReadFile(path) != old);  // damaged, as the disk left it
        std::optional<UnfinishedSave> unfinished = FindUnfinishedSave(other);
        ASSERT_TRUE(unfinished.has_value());
        EXPECT_TRUE(unfinished->bytes == bytes);
        EXPECT_FALSE(unfinished->fileUntouched);
        ASSERT_TRUE(FinishUnfinishedSave(*unfinished).ok());
        EXPECT_TRUE(ReadFile(path) == bytes);
        EXPECT_TRUE(ReadFile(other) == bytes);
        EXPECT_EQ(KeptCopies(), 0u);
    }
}

// The copy of the new bytes could not be made sure of: nothing is written.
TEST_F(Faults, ACopyThatCannotBeFlushedStopsTheSaveBeforeItStarts) {
    std::filesystem::create_directories(UnfinishedSavesFolder());
    Plan(Call::Flush, UnfinishedSavesFolder(), EIO);
    Status status = Save(longer);
    faults.clear();
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.happened());
    EXPECT_NE(status.reason().find("keeps a copy"), std::string::npos) << status.reason();
    EXPECT_TRUE(ReadFile(path) == old);
    EXPECT_EQ(KeptCopies(), 0u);
}

// A replacing save (the file has one name) whose folder cannot be flushed
// after the rename has happened: not a success, but the file is the new one
// and its version is known.
TEST_F(Faults, AFolderThatCannotBeFlushedIsASaveThatMayNotLast) {
    ASSERT_EQ(::unlink(other.c_str()), 0);
    Plan(Call::Flush, dir.path(), EIO);
    FileVersion written;
    Status status = Save(longer, &written);
    faults.clear();
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.happened());
    EXPECT_NE(status.reason().find("crash"), std::string::npos) << status.reason();
    EXPECT_TRUE(ReadFile(path) == longer);
    EXPECT_FALSE(ChangedSince(path, written));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// The temporary file cannot be flushed: the old file stays, alone.
TEST_F(Faults, ATemporaryThatCannotBeFlushedLeavesTheOldFileAlone) {
    ASSERT_EQ(::unlink(other.c_str()), 0);
    for (bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary" : "nameless temporary");
        // A nameless file's path is its folder's, "#" and its inode.
        Plan(Call::Flush, dir.path() + (named ? "/.tarrowby-*" : "/#*"), EIO);
        if (named) {
            NoNamelessFiles();
        }
        Status status = Save(longer);
        faults.clear();
        EXPECT_FALSE(status.ok());
        EXPECT_FALSE(status.happened());
        EXPECT_NE(status.reason().find("Input/output error"), std::string::npos) << status.reason();
        EXPECT_TRUE(ReadFile(path) == old);
        EXPECT_EQ(EntriesIn(dir.path()), 1u);
    }
}

// Another program writes the file in the instant after the rename, before
// the saving program could look at it again: the version the save gives is
// not the file's, so the next save asks.
TEST_F(Faults, AnotherProgramsWriteJustAfterTheSaveIsSeen) {
    ASSERT_EQ(::unlink(other.c_str()), 0);
    for (bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary" : "nameless temporary");
        WriteFile(path, old);
        Plan(Call::Rename, path, 0);
        faults.back().after = [&] {
            const int fd = ::open(path.c_str(), O_WRONLY);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, "X", 1), 1);
            ::close(fd);
        };
        if (named) {
            NoNamelessFiles();
        }
        FileVersion written;
        ASSERT_TRUE(Save(longer, &written).ok());
        faults.clear();
        EXPECT_TRUE(ReadFile(path) == "X" + longer.substr(1));
        EXPECT_TRUE(ChangedSince(path, written));
    }
}

// Where a nameless temporary cannot be linked, the named one takes its
// place, and leaves nothing else.
TEST_F(Faults, WithoutNamelessFilesANamedTemporarySaves) {
    ASSERT_EQ(::unlink(other.c_str()), 0);
    NoNamelessFiles();
    FileVersion written;
    Status status = Save(longer, &written);
    const int links = faults.front().seen;
    faults.clear();
    ASSERT_TRUE(status.ok()) << status.reason();
    EXPECT_GE(links, 1);
    EXPECT_TRUE(ReadFile(path) == longer);
    EXPECT_FALSE(ChangedSince(path, written));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

}  // namespace
}  // namespace tarrowby::testing
