#include "core/platform/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::TempDir;
using ::tarrowby::testing::WriteFile;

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
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);  // no temporary file left behind
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("real"));
    const std::string target = dir.File("real/fed.tbf");
    WriteFile(target, "old");
    const std::string link = dir.File("link.tbf");
    ASSERT_EQ(::symlink("real/fed.tbf", link.c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(link, "new").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "new");
}

TEST(WriteFileAtomically, FailsWithAReasonAndLeavesNothingBehind) {
    TempDir dir;
    WriteFile(dir.File("plain"), "x");
    std::filesystem::create_directory(dir.File("folder"));
    for (const std::string& path :
         {dir.File("missing/f"), dir.File("plain/f"), dir.File("folder"), std::string()}) {
        Status status = WriteFileAtomically(path, "data");
        EXPECT_FALSE(status.ok()) << path;
        EXPECT_FALSE(status.reason().empty()) << path;
    }
    EXPECT_EQ(EntriesIn(dir.path()), 2u);
    EXPECT_EQ(EntriesIn(dir.File("folder")), 0u);
}

TEST(ReadWholeFile, ReportsWhatWentWrong) {
    TempDir dir;
    std::string contents = "unchanged";
    EXPECT_EQ(ReadWholeFile(dir.File("missing"), contents).error, ReadError::NotFound);
    EXPECT_EQ(ReadWholeFile(dir.path(), contents).error, ReadError::IsFolder);
    EXPECT_EQ(contents, "unchanged");
    WriteFile(dir.File("f"), std::string("a\0b\r\n", 5));
    ASSERT_TRUE(ReadWholeFile(dir.File("f"), contents).ok());
    EXPECT_EQ(contents, std::string("a\0b\r\n", 5));
}

}  // namespace
}  // namespace tarrowby
