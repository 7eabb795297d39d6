// A saved file stays the file it was: its owner, group, mode, ACL,
// extended attributes and every name it has; a file the user may write in a
// folder the user may not replace it in is saved in place; and a file only
// touched or rewritten with its own bytes is not taken for another
// program's change.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/platform/extended_attributes.h"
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

// Root's file that everyone may write, in a folder of root's where nobody
// may not replace it: one only root may write to, or a shared one with the
// sticky bit (as /tmp is). Nobody saves it, in place, and it stays root's.
struct SharedFolder {
    const char* name;
    mode_t mode;
    friend void PrintTo(const SharedFolder& c, std::ostream* os) { *os << c.name; }
};

class SharedFolders : public ::testing::TestWithParam<SharedFolder> {};

TEST_P(SharedFolders, SaveAWritableFileInPlace) {
    SkipUnlessRoot();
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), GetParam().mode), 0);
    const std::string path = dir.File("shared.tbf");
    WriteFile(path, "root's old text");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const ino_t inode = StatOf(path).st_ino;

    const std::string failure = testing::RunAsNobody([&]() -> std::string {
        FileVersion written;
        Status status = WriteFileAtomically(
            path,
            [](ByteSink& sink) {
                sink.Put("nobody's new text");
                return Status::Ok();
            },
            &written);
        if (!status.ok()) {
            return "refused: " + status.reason();
        }
        if (written.stamp.inode != inode || ChangedSince(path, written)) {
            return "the saved version is not the file's";
        }
        return "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadFile(path), "nobody's new text");
    const struct stat st = StatOf(path);
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Folders, SharedFolders,
                         ::testing::Values(SharedFolder{"NobodyMayNotWriteIt", 0755},
                                           SharedFolder{"StickyForEveryone", 01777}),
                         [](const auto& info) { return std::string(info.param.name); });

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

// A write in place that would pass the file size limit leaves the old bytes
// (it is refused before one is written; a write that fails part way puts
// them back, as the fault tests show).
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

// A POSIX access or default ACL as the system keeps it in its extended
// attribute: a version, then entries of tag, permissions and id, little
// endian, in the order of their tags and ids.
enum AclTag : std::uint16_t {
    kUserObj = 0x01,
    kUser = 0x02,
    kGroupObj = 0x04,
    kGroup = 0x08,
    kMask = 0x10,
    kOther = 0x20
};
struct AclEntry {
    AclTag tag;
    std::uint16_t permissions;
    std::uint32_t id = 0xFFFFFFFF;  // for the owner, group, mask and other entries
};

std::string Acl(std::initializer_list<AclEntry> entries) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    put(2, 4);
    for (const AclEntry& entry : entries) {
        put(entry.tag, 2);
        put(entry.permissions, 2);
        put(entry.id, 4);
    }
    return bytes;
}

std::string AttributeOf(const std::string& path, const char* name) {
    char value[1024];
    const ssize_t n = ::getxattr(path.c_str(), name, value, sizeof value);
    return n < 0 ? "(none)" : std::string(value, static_cast<size_t>(n));
}

// `setfacl -m u:nobody:rw` on a file of mode 0644: nobody may write, the
// group may read, and the mode's group bits show the mask, rw.
const std::string kNobodyMayWrite =
    Acl({{kUserObj, 6}, {kUser, 6, kNobody}, {kGroupObj, 4}, {kMask, 6}, {kOther, 4}});

// Whether the folder's file system keeps extended attributes and ACLs
// (every one Debian makes does; tmpfs keeps the user's from Linux 6.6).
bool KeepsAttributes(const std::string& folder) {
    const std::string probe = folder + "/probe";
    WriteFile(probe, "");
    const bool kept = ::setxattr(probe.c_str(), "user.probe", "1", 1, 0) == 0 &&
                      ::setxattr(probe.c_str(), kAccessAclAttribute, kNobodyMayWrite.data(),
                                 kNobodyMayWrite.size(), 0) == 0;
    std::filesystem::remove(probe);
    return kept;
}

void SetAttribute(const std::string& path, const char* name, const std::string& value) {
    ASSERT_EQ(::setxattr(path.c_str(), name, value.data(), value.size(), 0), 0)
        << name << ": " << std::strerror(errno);
}

// Saved by root after `setfacl -m u:nobody:rw` and `setfattr -n user.team
// -v blue`: the new file keeps the ACL, so nobody may still write it and
// the group may still only read it (its mode shows the mask, as the old
// one's did), and the user's attribute stays.
TEST(SavingKeepsTheFile, ARootSaveKeepsTheAclAndTheAttributes) {
    SkipUnlessRoot();
    TempDir dir;
    if (!KeepsAttributes(dir.path())) {
        GTEST_SKIP() << "this file system keeps no extended attributes";
    }
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string path = dir.File("fed.tbf");
    WriteFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    SetAttribute(path, kAccessAclAttribute, kNobodyMayWrite);
    SetAttribute(path, "user.team", "blue");
    const struct stat before = StatOf(path);
    ASSERT_EQ(before.st_mode & 0777, 0664u);
    ASSERT_TRUE(WriteFileAtomically(path, "new").ok());
    const struct stat after = StatOf(path);
    EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written over
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(AttributeOf(path, kAccessAclAttribute), kNobodyMayWrite);
    EXPECT_EQ(AttributeOf(path, "user.team"), "blue");
    EXPECT_EQ(testing::RunAsNobody([&]() -> std::string {
                  return ::access(path.c_str(), W_OK) == 0 ? "" : "nobody may not write it";
              }),
              "");
}

// The file's owner saves it (nobody, when the tests run as root): the new
// file has the old one's attributes and ACL, and no ACL from its folder's
// default when the old file had none.
struct AttributesCase {
    const char* name;
    std::string acl;        // the file's ACL; empty for none
    std::string folderAcl;  // the folder's default ACL; empty for none
    friend void PrintTo(const AttributesCase& c, std::ostream* os) { *os << c.name; }
};

class KeptAttributes : public ::testing::TestWithParam<AttributesCase> {};

TEST_P(KeptAttributes, AreTheOldFilesOnTheNewFile) {
    const AttributesCase& c = GetParam();
    TempDir dir;
    if (!KeepsAttributes(dir.path())) {
        GTEST_SKIP() << "this file system keeps no extended attributes";
    }
    const std::string path = dir.File("fed.tbf");
    WriteFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    SetAttribute(path, "user.team", "blue");
    SetAttribute(path, "user.empty", "");
    if (!c.acl.empty()) {
        SetAttribute(path, kAccessAclAttribute, c.acl);
    }
    if (!c.folderAcl.empty()) {
        SetAttribute(dir.path(), "system.posix_acl_default", c.folderAcl);
    }
    const struct stat before = StatOf(path);
    const std::string failure = testing::RunUnprivileged(dir.path(), [&]() -> std::string {
        Status status = WriteFileAtomically(path, "new");
        return status.ok() ? "" : status.reason();
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadFile(path), "new");
    const struct stat after = StatOf(path);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(AttributeOf(path, "user.team"), "blue");
    EXPECT_EQ(AttributeOf(path, "user.empty"), "");
    EXPECT_EQ(AttributeOf(path, kAccessAclAttribute), c.acl.empty() ? "(none)" : c.acl);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptAttributes,
    ::testing::Values(
        AttributesCase{"UserAttributes", "", ""},
        AttributesCase{"AnAclNamingAnotherUser",
                       Acl({{kUserObj, 6}, {kUser, 6, 1}, {kGroupObj, 4}, {kMask, 6}, {kOther, 4}}),
                       ""},
        AttributesCase{
            "NoAclInAFolderWithADefaultOne", "",
            Acl({{kUserObj, 7}, {kUser, 7, 1}, {kGroupObj, 5}, {kMask, 7}, {kOther, 5}})}),
    [](const auto& info) { return std::string(info.param.name); });

// An attribute only root may set (one of the security namespace) on
// nobody's file: nobody cannot give it to a new file, so the file is
// written in place and keeps it.
TEST(SavingKeepsTheFile, AnAttributeTheUserMayNotSetIsKeptByWritingInPlace) {
    SkipUnlessRoot();
    TempDir dir;
    const std::string path = dir.File("fed.tbf");
    WriteFile(path, "old");
    SetAttribute(path, "security.tarrowby-test", "kept");
    const ino_t inode = StatOf(path).st_ino;
    const std::string failure = testing::RunUnprivileged(dir.path(), [&]() -> std::string {
        Status status = WriteFileAtomically(path, "nobody's new text");
        return status.ok() ? "" : status.reason();
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadFile(path), "nobody's new text");
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(AttributeOf(path, "security.tarrowby-test"), "kept");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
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
