// An in-place save keeps what it writes in the user's own folder until the
// file holds it: a save stopped in the middle (here, a copy kept and the
// file then cut as a kill would leave it) is found by the file, by any of
// its names, and finished; a copy no longer needed, or damaged, goes; a
// copy whose file is another file now is left alone.
#include "core/platform/unfinished_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/platform/file_system.h"
#include "core/platform/leftover_temporaries.h"
#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::KeptCopies;
using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::TempDir;
using ::tarrowby::testing::WriteFile;

class UnfinishedSaves : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(UnfinishedSavesFolder());
        WriteFile(path, before);
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    }

    // What a save killed after keeping its copy leaves: the copy, and the
    // file holding `left`.
    void KilledSaving(const std::string& left) {
        const int fd = ::open(path.c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        KeptCopy kept;
        ASSERT_TRUE(KeepUnfinishedSave({path, fd, before}, after, kept).ok());
        ::close(fd);
        keptPath = kept.path;
        if (left != before) {
            WriteFile(path, left);  // through the same inode, as the save writes
        }
    }

    TempDir dir;
    const std::string path = dir.File("league.tbf");
    const std::string other = dir.File("league link.tbf");
    const std::string before = "1\r\n\"Old Fed\",\"OF\"\r\n0\r\n0\r\n";
    const std::string after = "1\r\n\"New Federation\",\"NF\"\r\n0\r\n0\r\n";
    std::string keptPath;
};

TEST_F(UnfinishedSaves, AnInPlaceSaveKeepsNoCopyOnceItIsDone) {
    ASSERT_TRUE(WriteFileAtomically(path, after).ok());
    EXPECT_EQ(ReadFile(other), after);
    EXPECT_EQ(KeptCopies(), 0u);
}

TEST_F(UnfinishedSaves, AFilePartWrittenIsFoundByEachNameAndFinished) {
    const std::string torn = after.substr(0, 10) + before.substr(10);
    KilledSaving(torn);
    EXPECT_EQ(KeptCopies(), 1u);
    for (const std::string& name : {path, other}) {
        std::optional<UnfinishedSave> found = FindUnfinishedSave(name);
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(found->bytes, after);
        EXPECT_EQ(found->path, name);
        EXPECT_EQ(found->kept, keptPath);
        EXPECT_FALSE(found->fileUntouched);
    }
    std::optional<UnfinishedSave> found = FindUnfinishedSave(path);
    ASSERT_TRUE(found.has_value());
    ASSERT_TRUE(FinishUnfinishedSave(*found).ok());
    EXPECT_EQ(ReadFile(path), after);
    EXPECT_EQ(ReadFile(other), after);
    EXPECT_EQ(KeptCopies(), 0u);
    EXPECT_FALSE(FindUnfinishedSave(path).has_value());
}

TEST_F(UnfinishedSaves, AFileTheSaveHadNotTouchedIsSaidToBeSo) {
    KilledSaving(before);
    std::optional<UnfinishedSave> found = FindUnfinishedSave(path);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->fileUntouched);
    EXPECT_EQ(found->bytes, after);
}

TEST_F(UnfinishedSaves, ACopyTheFileHoldsAlreadyIsRemoved) {
    KilledSaving(after);
    EXPECT_FALSE(FindUnfinishedSave(path).has_value());
    EXPECT_EQ(KeptCopies(), 0u);
}

TEST_F(UnfinishedSaves, ADamagedCopyIsRemoved) {
    KilledSaving(after.substr(0, 10) + before.substr(10));
    std::string copy = ReadFile(keptPath);
    copy.back() ^= 1;
    WriteFile(keptPath, copy);
    EXPECT_FALSE(FindUnfinishedSave(path).has_value());
    EXPECT_EQ(KeptCopies(), 0u);
}

// Every copy whose file is still the file it was for is found at start-up;
// one whose file has since been replaced by another file is not, and stays.
TEST_F(UnfinishedSaves, StartUpFindsEveryCopyWhoseFileIsStillThere) {
    KilledSaving(after.substr(0, 10) + before.substr(10));
    const std::string second = dir.File("second.tbf");
    WriteFile(second, before);
    const int fd = ::open(second.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    KeptCopy kept;
    ASSERT_TRUE(KeepUnfinishedSave({second, fd, before}, after, kept).ok());
    ::close(fd);
    std::vector<UnfinishedSave> found = FindUnfinishedSaves();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path == path ? found[1].path : found[0].path, second);

    // Replaced by another file (another inode) under the same name.
    std::filesystem::remove(second);
    WriteFile(second, "another file");
    found = FindUnfinishedSaves();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, path);
    EXPECT_FALSE(FindUnfinishedSave(second).has_value());
    EXPECT_EQ(KeptCopies(), 2u);
}

// A copy whose own save was killed before the copy had its name leaves a
// temporary file in the user's folder, of no use (the file was not touched
// yet): Open of the file, and start-up, remove it.
TEST_F(UnfinishedSaves, ACopyKilledBeforeItHadItsNameIsRemoved) {
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    const std::string kept = KeptCopyPath(st.st_dev, st.st_ino);
    std::filesystem::create_directories(UnfinishedSavesFolder());
    const std::string temporary =
        UnfinishedSavesFolder() + "/" + WholeTemporaryName(kept.substr(kept.rfind('/') + 1), 1);
    WriteFile(temporary, "a copy never named");
    EXPECT_FALSE(FindUnfinishedSave(path).has_value());
    EXPECT_FALSE(std::filesystem::exists(temporary));

    WriteFile(temporary, "a copy never named");
    EXPECT_TRUE(FindUnfinishedSaves().empty());
    EXPECT_EQ(KeptCopies(), 0u);
}

// A save of the file while a copy is kept for it (a second program, say)
// replaces the copy, and leaves none once it is done.
TEST_F(UnfinishedSaves, ALaterSaveOfTheFileTakesTheCopysPlace) {
    KilledSaving(after.substr(0, 10) + before.substr(10));
    ASSERT_TRUE(WriteFileAtomically(path, "the later save").ok());
    EXPECT_EQ(ReadFile(other), "the later save");
    EXPECT_EQ(KeptCopies(), 0u);
}

}  // namespace
}  // namespace tarrowby
