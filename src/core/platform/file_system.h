#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/platform/status.h"

namespace tarrowby {

// Paths here are the operating system's own (UTF-8 on Linux), never 8-bit
// document text. Reasons are short UTF-8 fragments ("it is read-only") that
// never name the file: the caller's message names it once.

// No file the program reads may be larger than this: none it writes comes
// near it, and a bigger one could not be held in memory with its records.
inline constexpr std::uint64_t kMaxFileBytes = 256ull << 20;

enum class ReadError { None, NotFound, IsFolder, NotRegular, TooLarge, Failed };

// Tells one version of a file from another: the file itself (its device and
// inode), its size, when it was last written and when it last changed in
// any way. A file replaced whole, as every save replaces it, is another file
// and so another stamp; a write that puts the modification time back still
// changes the change time, which no program can set.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    std::int64_t changeSeconds = 0;
    std::int64_t changeNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// A file as the program read or wrote it: its stamp, and a digest of its
// bytes that tells whether a file with another stamp (touched, or rewritten
// with the same bytes) still holds them.
struct FileVersion {
    FileStamp stamp;
    std::uint64_t digest = 0;
};

// The digest of a file's bytes, taken in pieces as they are written or
// read: any cut into pieces gives the digest of the whole.
class Digest {
  public:
    void Add(std::string_view bytes);
    std::uint64_t Value() const;

  private:
    static constexpr size_t kBlock = 32;  // four lanes of eight bytes

    void AddBlock(const unsigned char* block);

    std::uint64_t lanes_[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                               0x27D4EB2F165667C5ull};
    std::uint64_t length_ = 0;
    unsigned char tail_[kBlock] = {};
    size_t tailSize_ = 0;
};

// The digest of a file's bytes.
std::uint64_t DigestOf(std::string_view bytes);

// Whether the file at `path` no longer holds `version`: its stamp differs
// and so do its bytes (a file that cannot be read counts as changed). A file
// that has gone is no change: there is nothing of another program's to lose.
bool ChangedSince(const std::string& path, const FileVersion& version);

// The stamp of the file at `path` (links followed); nothing when there is
// no such file or it cannot be looked at.
std::optional<FileStamp> StampOf(const std::string& path);

struct ReadResult {
    ReadResult() = default;
    ReadResult(ReadError e, std::string why) : error(e), reason(std::move(why)) {}

    ReadError error = ReadError::None;
    std::string reason;  // empty when error is None
    FileStamp stamp;     // of the file that was read, when it was read
    bool ok() const { return error == ReadError::None; }
};

// A file's bytes as read whole, in memory the read fills without clearing it
// first. It moves and is never copied.
class FileBytes {
  public:
    const char* data() const { return data_.get(); }
    size_t size() const { return size_; }
    std::string_view View() const { return {data_.get(), size_}; }

    // For the reader: room for `size` bytes, the ones held kept (as many as
    // fit). Bytes past those hold whatever the memory held.
    char* data() { return data_.get(); }
    void resize(size_t size);

  private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// Reads the whole file into `contents` in one go; on failure `contents` is
// untouched. Only regular files are read: a folder, a pipe or a device is
// refused without ever blocking, and so is a file of more than kMaxFileBytes.
// Running out of memory is a failure like any other.
ReadResult ReadWholeFile(const std::string& path, std::string& contents);
ReadResult ReadWholeFile(const std::string& path, FileBytes& contents);

// The same, reading into `buffer` (whatever it held is lost, also on
// failure) so that its memory is reused from one read to the next.
ReadResult ReadWholeFileInto(const std::string& path, std::string& buffer);

// Replaces `path` with `data` so that the old file is never damaged: the data
// goes to a temporary file in the same folder, is flushed to disk and takes
// the target's name only once everything was written. Where the system
// allows, the temporary has no name until just before that, so a killed
// program leaves one behind only in that instant (see
// leftover_temporaries.h: a later save or Open of the file removes it, or
// offers it back). A symbolic link is followed, so the file it points to is
// replaced and the link stays. An existing file keeps its permission bits,
// its group and its owner, as far as the running user may give them (an
// ordinary user cannot give a file to another owner), and its extended
// attributes and ACL.
//
// An existing file that has other names (hard links), whose folder takes no
// new file (a shared folder the user may not write to) or keeps the user
// from replacing it (a sticky folder, such as /tmp, and someone else's
// file), or whose extended attributes the user could not give a new file, is
// written in place instead, so every name sees the new bytes and the file
// stays as it was but for its bytes. Its old bytes are kept in memory, and
// the new ones in the user's own folder until the file holds them (see
// unfinished_save.h): a write that fails puts the old bytes back, and a
// program killed in the middle leaves the copy to finish the save from.
//
// Refused, touching nothing, wherever writing the file in place would fail
// for the running user (a read-only file, say), wherever the target is not
// a regular file (a folder, a pipe, a device), and wherever the file would
// be larger than the file size limit (`ulimit -f`) allows. On failure the
// target holds its old bytes and no temporary file is left behind.
// Undurable (see Status) when the file took the target's place but its
// folder could not be flushed to disk.
//
// `written`, when given, receives the new file's stamp, taken from the file
// as the program wrote it: another program's write into it, even in the
// same instant, makes the file's own stamp differ.
Status WriteFileAtomically(const std::string& path, std::string_view data,
                           FileStamp* written = nullptr);

// Takes a file's bytes piece by piece, in order, as they are made.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // False once no more can be taken (the writer knows why); the maker
    // then stops and returns any status.
    virtual bool Put(std::string_view piece) = 0;
};

// Appends every piece it takes to a string.
class StringSink : public ByteSink {
  public:
    explicit StringSink(std::string& bytes) : bytes_(bytes) {}
    bool Put(std::string_view piece) override {
        bytes_ += piece;
        return true;
    }

  private:
    std::string& bytes_;
};

// Makes a file's bytes into a sink; a status that is not Ok refuses the
// file, and what it says is the reason.
using ByteSource = std::function<Status(ByteSink&)>;

// The same as above, with the bytes made piece by piece as they are written,
// so no copy of the whole file need be held: the pieces go straight to the
// temporary file. A refusal from `source` leaves the target as it was and
// nothing behind. (A file written in place has its new bytes gathered
// first, so a refusal never touches it.) `written`, when given, receives the
// new file's stamp and the digest of the bytes written; on an Undurable
// save too, since the file holds them.
Status WriteFileAtomically(const std::string& path, const ByteSource& source,
                           FileVersion* written = nullptr);

// The folder part of a path ("." when it has none).
std::string FolderOf(const std::string& path);

// Follows symbolic links from `path` to the file they finally name (which
// need not exist); false, with the reason, when they cannot be followed.
bool ResolveSymbolicLinks(std::string path, std::string& resolved, std::string& reason);

// Flushes the folder's entries to disk: 0, or the error.
int FlushFolder(const std::string& folder);

// Whether the running user may make a new file in `folder`.
bool FolderTakesNewFiles(const std::string& folder);

// `name` when `folder` holds nothing of that name, else the first of
// "stem (2).ext", "stem (3).ext", ... that it does not hold (empty when
// none of the first ten thousand is free): a name for a new file that
// takes no file already there.
std::string FreeFileName(const std::string& folder, const std::string& name);

}  // namespace tarrowby
