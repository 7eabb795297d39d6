#include "core/platform/file_system.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <new>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "core/platform/extended_attributes.h"
#include "core/platform/leftover_temporaries.h"
#include "core/platform/unfinished_save.h"

namespace tarrowby {
namespace {

std::string ErrorText(int err) {
    return std::generic_category().message(err);
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

bool ResolveSymbolicLinks(std::string path, std::string& resolved, std::string& reason) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            resolved = path;
            return true;
        }
        std::vector<char> buffer(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) {
            reason = "its symbolic link cannot be read: " + ErrorText(errno);
            return false;
        }
        std::string target(buffer.data(), static_cast<size_t>(n));
        path = (!target.empty() && target[0] == '/') ? target : FolderOf(path) + "/" + target;
    }
    reason = "it goes through too many symbolic links";
    return false;
}

int FlushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err;
}

namespace {

std::string TooLargeReason() {
    return "it is larger than " + std::to_string(kMaxFileBytes >> 20) +
           " MB, more than Tarrowby can hold";
}

FileStamp StampFrom(const struct stat& st) {
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    stamp.seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    stamp.nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    stamp.changeSeconds = static_cast<std::int64_t>(st.st_ctim.tv_sec);
    stamp.changeNanoseconds = static_cast<std::int64_t>(st.st_ctim.tv_nsec);
    return stamp;
}

mode_t DefaultMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The most bytes a file this process writes may hold: the file size limit
// (`ulimit -f`). A write past it fails, and unless the signal it raises is
// ignored it ends the program, so every write here stays within it.
std::uint64_t FileSizeLimit() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

// Why a write failed with `err`.
std::string WriteFailure(int err) {
    const std::uint64_t limit = FileSizeLimit();
    if (err == EFBIG && limit != std::numeric_limits<std::uint64_t>::max()) {
        std::string size = std::to_string(limit) + " bytes";
        if (limit % 1024 == 0) {
            size += ", ulimit -f " + std::to_string(limit / 1024);
        }
        return "it cannot be written: it would be larger than the file size limit Tarrowby runs "
               "under allows (" +
               size + ")";
    }
    return "it cannot be written: " + ErrorText(err);
}

// Writes all of `data` at the start of the file open at `fd` (a new file,
// or one written over in place).
int WriteAll(int fd, std::string_view data) {
    if (data.size() > FileSizeLimit()) {
        return EFBIG;
    }
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::pwrite(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return EIO;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

// The modification time a save gives the file it wrote, to the nanosecond,
// so that any later write (which takes the system's coarser clock) shows in
// the file's stamp. Not set where the user may not set a file's times.
struct Marker {
    bool set = false;
    struct timespec time {};
};

Marker Mark(int fd) {
    Marker marker;
    ::clock_gettime(CLOCK_REALTIME, &marker.time);
    const struct timespec times[2] = {{0, UTIME_OMIT}, marker.time};
    marker.set = ::futimens(fd, times) == 0;
    return marker;
}

// The stamp of the file the program wrote at `fd`, as it wrote it: its
// modification time is the marker, whatever another program wrote into it
// since. Without a marker the stamp matches no file, so the next comparison
// reads the bytes.
FileStamp StampWritten(int fd, const Marker& marker) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return {};
    }
    FileStamp stamp = StampFrom(st);
    if (marker.set) {
        stamp.seconds = marker.time.tv_sec;
        stamp.nanoseconds = marker.time.tv_nsec;
    } else {
        stamp.nanoseconds = -1;
    }
    return stamp;
}

// Why a file of this kind and size is not read; empty when it is.
ReadResult CheckReadable(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) {
        return {ReadError::IsFolder, "it is a folder, not a file"};
    }
    if (!S_ISREG(st.st_mode)) {
        return {ReadError::NotRegular, "it is not a regular file (a device or a pipe, say)"};
    }
    if (static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) {
        return {ReadError::TooLarge, TooLargeReason()};
    }
    return {};
}

// Reads everything from `fd` into `buffer`, expecting about `expected` bytes.
template <class Buffer>
ReadResult ReadAll(int fd, size_t expected, Buffer& buffer) {
    // One byte more than expected, so the read that finds the end needs no
    // room of its own; a file that grows meanwhile is read on in steps.
    buffer.resize(expected + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == buffer.size()) {
            if (filled > kMaxFileBytes) {
                return {ReadError::TooLarge, TooLargeReason()};
            }
            buffer.resize(std::min<size_t>(filled * 2, kMaxFileBytes + 1));
        }
        const size_t room = buffer.size() - filled;
        ssize_t n = ::read(fd, buffer.data() + filled, room);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {ReadError::Failed, ErrorText(errno)};
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<size_t>(n);
        // Exactly the size the file has, and no more was there: that is its
        // end, without one more read to find it.
        if (filled == expected && static_cast<size_t>(n) < room) {
            break;
        }
    }
    if (filled > kMaxFileBytes) {
        return {ReadError::TooLarge, TooLargeReason()};
    }
    buffer.resize(filled);
    return {};
}

// Why the running user could not write `target` in place; empty when it
// could. Asks the system as it would answer an open for writing, so root
// may and an ordinary user may not write over a read-only file.
std::string WriteRefusal(const std::string& target) {
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) {
        return {};
    }
    const int err = errno;
    if (err == EACCES || err == EPERM) {
        return "it is read-only";
    }
    if (err == EROFS) {
        return "it is on a read-only disk";
    }
    return ErrorText(err);
}

// Whether the folder's sticky bit (a shared folder such as /tmp) keeps the
// running user from replacing `file`: only the file's owner, the folder's
// owner and root may remove or replace a file there.
bool StickyKeepsOthersFiles(const std::string& folder, const struct stat& file) {
    struct stat st {};
    const uid_t user = ::geteuid();
    return ::stat(folder.c_str(), &st) == 0 && (st.st_mode & S_ISVTX) && user != 0 &&
           file.st_uid != user && st.st_uid != user;
}

// The last part of a path.
std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Gives the nameless file open at `fd` the name `name`; false, with errno
// set, when it cannot.
bool LinkAnonymous(int fd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// Renames `from` to `to` unless something has that name; false, with errno
// set, when it cannot (EEXIST when the name is taken).
bool RenameNew(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// What a replacing file takes over from the one it replaces.
struct Identity {
    mode_t mode = 0;
    // The old file's owner and group; none for a new file.
    std::optional<std::pair<uid_t, gid_t>> owner;
    // Its extended attributes, its ACL among them.
    std::vector<ExtendedAttribute> attributes;
};

// Puts the pieces it takes one after another into the file open at `fd`,
// from its start, and adds them to `digest` when there is one. Refuses, with
// EFBIG, a piece that would take the file past the file size limit.
class FileSink : public ByteSink {
  public:
    FileSink(int fd, Digest* digest) : fd_(fd), digest_(digest), limit_(FileSizeLimit()) {}

    bool Put(std::string_view piece) override {
        if (error_) {
            return false;
        }
        if (piece.size() > limit_ - offset_) {
            error_ = EFBIG;
            return false;
        }
        size_t done = 0;
        while (done < piece.size()) {
            ssize_t n = ::pwrite(fd_, piece.data() + done, piece.size() - done,
                                 static_cast<off_t>(offset_ + done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                error_ = n < 0 ? errno : EIO;
                return false;
            }
            done += static_cast<size_t>(n);
        }
        offset_ += piece.size();
        if (digest_) {
            digest_->Add(piece);
        }
        return true;
    }

    int Error() const { return error_; }

  private:
    int fd_;
    Digest* digest_;
    std::uint64_t limit_;
    std::uint64_t offset_ = 0;
    int error_ = 0;
};

// What `source` says when it refuses, or when memory runs out while it
// makes the bytes; Ok when it made them all.
Status Make(const ByteSource& source, ByteSink& sink) {
    try {
        return source(sink);
    } catch (const std::bad_alloc&) {
        return Status::Error("there is not enough memory to save it");
    }
}

// Writes the bytes `source` makes into the temporary file, gives it the old
// file's owner, group and mode, marks and flushes it: the error, if any, or
// with none `refused` says why the source refused. Only root may give a
// file away, and a user only a group they belong to: what cannot be kept is
// left as the running user's.
int FillTemporary(int fd, const ByteSource& source, const Identity& identity, Digest* digest,
                  Status& refused, Marker& marker) {
    FileSink sink(fd, digest);
    Status made = Make(source, sink);
    if (sink.Error()) {
        return sink.Error();
    }
    if (!made.ok()) {
        refused = std::move(made);
        return 0;
    }
    if (identity.owner && ::fchown(fd, identity.owner->first, identity.owner->second) != 0) {
        (void)!::fchown(fd, static_cast<uid_t>(-1), identity.owner->second);
    }
    // The mode comes after the owner: a change of owner clears the set-ID
    // bits. With an ACL, the mode's group bits are its mask, as they were.
    if (::fchmod(fd, identity.mode) != 0) {
        return errno;
    }
    marker = Mark(fd);
    return ::fsync(fd) == 0 ? 0 : errno;
}

enum class Made { Yes, No, AttributesRefused };

// A temporary file made to take a file's place: open, with its name and
// the modification time it was given.
struct Temporary {
    std::unique_ptr<FileDescriptor> fd;
    std::string path;
    Marker marker;
};

// The temporary file, holding the bytes `source` makes, under a temporary
// name for `name` in `folder`, and open; the reason when it cannot be made
// or the source refuses, and AttributesRefused, before anything was made,
// when the old file's extended attributes cannot be given to a new one.
// Uses a nameless file where the system allows, so it has a name only
// from just before it takes the target's place, else a named one.
Made MakeTemporary(const std::string& folder, const std::string& name, const ByteSource& source,
                   const Identity& identity, Digest* digest, Temporary& temp, std::string& reason) {
    std::random_device random;
    Status refused = Status::Ok();
    temp.fd = std::make_unique<FileDescriptor>(
        ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (temp.fd->get() >= 0) {
        if (!GiveExtendedAttributes(temp.fd->get(), identity.attributes)) {
            return Made::AttributesRefused;
        }
        if (int err =
                FillTemporary(temp.fd->get(), source, identity, digest, refused, temp.marker)) {
            reason = WriteFailure(err);
            return Made::No;
        }
        if (!refused.ok()) {
            reason = refused.reason();
            return Made::No;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            temp.path = folder + "/" + WholeTemporaryName(name, random());
            if (LinkAnonymous(temp.fd->get(), temp.path)) {
                return Made::Yes;
            }
            if (errno != EEXIST) {
                break;  // linking is not possible here: use a named file
            }
        }
        if (digest) {
            *digest = Digest();  // the named file takes the bytes again
        }
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        reason = "its folder cannot be written to: " + ErrorText(errno);
        return Made::No;
    }
    // Named as being written until it is whole and flushed; then named as
    // whole, and only then put in the target's place.
    temp.path = folder + "/" + PartialTemporaryPattern(name);
    temp.fd = std::make_unique<FileDescriptor>(::mkostemp(temp.path.data(), O_CLOEXEC));
    if (temp.fd->get() < 0) {
        reason = "its folder cannot be written to: " + ErrorText(errno);
        return Made::No;
    }
    if (!GiveExtendedAttributes(temp.fd->get(), identity.attributes)) {
        ::unlink(temp.path.c_str());
        return Made::AttributesRefused;
    }
    int err = FillTemporary(temp.fd->get(), source, identity, digest, refused, temp.marker);
    if (!err && refused.ok()) {
        err = EEXIST;
        for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
            const std::string whole = folder + "/" + WholeTemporaryName(name, random());
            if (RenameNew(temp.path, whole)) {
                temp.path = whole;
                err = 0;
            } else {
                err = errno;
            }
        }
    }
    if (err || !refused.ok()) {
        ::unlink(temp.path.c_str());
        reason = err ? WriteFailure(err) : refused.reason();
        return Made::No;
    }
    return Made::Yes;
}

// The whole of the file open at `fd`, `size` bytes as it says, from its start.
int TakeAll(int fd, size_t size, std::string& bytes) {
    bytes.resize(size);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return 0;
}

// Puts `old` back into the file open at `fd`, over a write in place that
// failed after writing at most `touched` bytes from the start. Only what
// the write may have changed is written again, so a file larger than the
// file size limit is put back too, as long as the write did not shorten it.
bool PutBack(int fd, std::string_view old, size_t touched) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return false;
    }
    const size_t size = static_cast<size_t>(st.st_size);
    const std::string_view changed =
        size < old.size() ? old : old.substr(0, std::min(old.size(), touched));
    return WriteAll(fd, changed) == 0 &&
           (size == old.size() || ::ftruncate(fd, static_cast<off_t>(old.size())) == 0) &&
           ::fsync(fd) == 0;
}

// Writes `data` over the existing file `target` (the file `before` was
// stat'ed as), keeping its inode and so its every name, owner, group, mode
// and attribute. Its old bytes are read into memory first, and the new ones
// kept in the user's own folder until the file holds them; a write that
// fails puts the old bytes back.
Status WriteInPlace(const std::string& target, const struct stat& before, std::string_view data,
                    FileStamp* written) {
    FileDescriptor fd(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return Status::Error("it cannot be written: " + ErrorText(errno));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return Status::Error("it cannot be written: " + ErrorText(errno));
    }
    if (!S_ISREG(st.st_mode) || st.st_dev != before.st_dev || st.st_ino != before.st_ino) {
        return Status::Error("another program replaced it while it was being saved");
    }
    if (static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) {
        return Status::Error(TooLargeReason());
    }
    if (data.size() > FileSizeLimit()) {
        return Status::Error(WriteFailure(EFBIG));
    }
    std::string old;
    try {
        if (int err = TakeAll(fd.get(), static_cast<size_t>(st.st_size), old)) {
            return Status::Error("it cannot be read before it is written over: " + ErrorText(err));
        }
    } catch (const std::bad_alloc&) {
        return Status::Error("there is not enough memory to keep its old bytes while it is saved");
    }
    // Room first, where the file system can promise it, so that a full disk
    // is found before a byte of the old file changes.
    if (data.size() > old.size() &&
        ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(data.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        return Status::Error(WriteFailure(errno));
    }
    KeptCopy kept;
    if (Status keep = KeepUnfinishedSave({target, fd.get(), old}, data, kept); !keep.ok()) {
        return keep;
    }
    int err = WriteAll(fd.get(), data);
    if (!err && ::ftruncate(fd.get(), static_cast<off_t>(data.size())) != 0) {
        err = errno;
    }
    const Marker marker = Mark(fd.get());
    if (!err && ::fsync(fd.get()) != 0) {
        err = errno;
    }
    if (err) {
        if (PutBack(fd.get(), old, data.size())) {
            // The file is as it was; a copy an earlier unfinished save kept
            // still stands for what that save wrote, in this copy's form.
            if (!kept.replacedEarlier) {
                ForgetUnfinishedSave(kept.path);
            }
            return Status::Error(WriteFailure(err));
        }
        return Status::Error(WriteFailure(err) +
                             " (and its old bytes could not all be put back; what was being "
                             "saved is kept in " +
                             kept.path +
                             ", and Tarrowby offers to write it into the file when the file is "
                             "next opened)");
    }
    ForgetUnfinishedSave(kept.path);
    if (written) {
        *written = StampWritten(fd.get(), marker);
    }
    return Status::Ok();
}

}  // namespace

namespace {

std::uint64_t RotateLeft(std::uint64_t x, int bits) {
    return (x << bits) | (x >> (64 - bits));
}

std::uint64_t Mix(std::uint64_t lane, std::uint64_t word) {
    return RotateLeft(lane ^ (word * 0x87C37B91114253D5ull), 31) * 0x4CF5AD432745937Full;
}

std::uint64_t WordAt(const unsigned char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

}  // namespace

void Digest::AddBlock(const unsigned char* block) {
    for (int lane = 0; lane < 4; ++lane) {
        lanes_[lane] = Mix(lanes_[lane], WordAt(block + 8 * lane));
    }
}

void Digest::Add(std::string_view bytes) {
    auto at = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t left = bytes.size();
    length_ += left;
    if (tailSize_ > 0) {
        const size_t taken = std::min(left, kBlock - tailSize_);
        std::memcpy(tail_ + tailSize_, at, taken);
        tailSize_ += taken;
        at += taken;
        left -= taken;
        if (tailSize_ < kBlock) {
            return;
        }
        AddBlock(tail_);
        tailSize_ = 0;
    }
    // Four lanes apart, so the multiplications of one block overlap.
    for (; left >= kBlock; at += kBlock, left -= kBlock) {
        AddBlock(at);
    }
    std::memcpy(tail_, at, left);
    tailSize_ = left;
}

std::uint64_t Digest::Value() const {
    std::uint64_t h = length_ * 0x9E3779B97F4A7C15ull;
    for (int lane = 0; lane < 4; ++lane) {
        h = Mix(h, lanes_[lane]);
    }
    for (size_t k = 0; k < tailSize_; ++k) {
        h = Mix(h, tail_[k] + (std::uint64_t{k} << 8));
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

std::uint64_t DigestOf(std::string_view bytes) {
    Digest digest;
    digest.Add(bytes);
    return digest.Value();
}

bool ChangedSince(const std::string& path, const FileVersion& version) {
    const std::optional<FileStamp> now = StampOf(path);
    if (!now || *now == version.stamp) {
        return false;
    }
    if (now->size != version.stamp.size) {
        return true;
    }
    std::string bytes;
    return !ReadWholeFile(path, bytes).ok() || DigestOf(bytes) != version.digest;
}

bool FolderTakesNewFiles(const std::string& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string FreeFileName(const std::string& folder, const std::string& name) {
    auto taken = [&](const std::string& candidate) {
        struct stat st {};
        return ::lstat((folder + "/" + candidate).c_str(), &st) == 0 || errno != ENOENT;
    };
    if (!taken(name)) {
        return name;
    }
    const size_t dot = name.find_last_of('.');
    const bool hasSuffix = dot != std::string::npos && dot > 0;
    const std::string stem = hasSuffix ? name.substr(0, dot) : name;
    const std::string suffix = hasSuffix ? name.substr(dot) : std::string();
    for (int n = 2; n <= 10000; ++n) {
        std::string candidate = stem + " (" + std::to_string(n) + ")" + suffix;
        if (!taken(candidate)) {
            return candidate;
        }
    }
    return {};
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

namespace {

// Reads the file at `path` into `buffer` (whatever it held is lost, also on
// failure).
template <class Buffer>
ReadResult ReadInto(const std::string& path, Buffer& buffer) {
    try {
        // The kind is checked before opening, so a pipe never blocks the
        // open and a device is never opened, and again on the opened file.
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            const int err = errno;
            return {err == ENOENT ? ReadError::NotFound : ReadError::Failed, ErrorText(err)};
        }
        if (ReadResult refused = CheckReadable(st); !refused.ok()) {
            return refused;
        }
        FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (fd.get() < 0) {
            const int err = errno;
            return {err == ENOENT ? ReadError::NotFound : ReadError::Failed, ErrorText(err)};
        }
        if (::fstat(fd.get(), &st) != 0) {
            return {ReadError::Failed, ErrorText(errno)};
        }
        if (ReadResult refused = CheckReadable(st); !refused.ok()) {
            return refused;
        }
        ReadResult read = ReadAll(fd.get(), static_cast<size_t>(st.st_size), buffer);
        read.stamp = StampFrom(st);
        return read;
    } catch (const std::bad_alloc&) {
        buffer = Buffer();
        return {ReadError::TooLarge, "there is not enough memory to read it"};
    }
}

template <class Buffer>
ReadResult ReadWhole(const std::string& path, Buffer& contents) {
    Buffer data;
    ReadResult result = ReadInto(path, data);
    if (result.ok()) {
        contents = std::move(data);
    }
    return result;
}

}  // namespace

void FileBytes::resize(size_t size) {
    if (size > capacity_) {
        // Not value-initialised: the read fills it.
        std::unique_ptr<char[]> larger(new char[size]);
        std::copy_n(data_.get(), size_, larger.get());
        data_ = std::move(larger);
        capacity_ = size;
    }
    size_ = size;
}

ReadResult ReadWholeFileInto(const std::string& path, std::string& buffer) {
    return ReadInto(path, buffer);
}

ReadResult ReadWholeFile(const std::string& path, std::string& contents) {
    return ReadWhole(path, contents);
}

ReadResult ReadWholeFile(const std::string& path, FileBytes& contents) {
    return ReadWhole(path, contents);
}

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    return StampFrom(st);
}

namespace {

// Writes the file as WriteFileAtomically does; `digest`, when given, takes
// the bytes written.
Status WriteFile(const std::string& path, const ByteSource& source, FileStamp* written,
                 Digest* digest) {
    if (path.empty()) {
        return Status::Error("no file name was given");
    }
    std::string target;
    std::string reason;
    if (!ResolveSymbolicLinks(path, target, reason)) {
        return Status::Error(reason);
    }
    Identity identity{DefaultMode(), std::nullopt, {}};
    const std::string folder = FolderOf(target);
    struct stat st {};
    bool inPlace = false;
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            return Status::Error("it is a folder, not a file");
        }
        if (!S_ISREG(st.st_mode)) {
            return Status::Error("it is not a regular file (a device or a pipe, say)");
        }
        reason = WriteRefusal(target);
        if (!reason.empty()) {
            return Status::Error(reason);
        }
        // Written in place where a new file could not be the same file to
        // every name and every user: other names, a folder that takes no
        // new file or keeps others from replacing it, attributes that
        // cannot be read to be given again.
        inPlace = st.st_nlink > 1 || !FolderTakesNewFiles(folder) ||
                  StickyKeepsOthersFiles(folder, st) ||
                  !ReadExtendedAttributes(target, identity.attributes);
        identity.mode = st.st_mode & 07777;
        identity.owner = std::pair(st.st_uid, st.st_gid);
    } else if (errno != ENOENT) {
        return Status::Error(ErrorText(errno));
    }
    // Whatever a killed save of this file left beside it, this one makes stale.
    RemoveLeftovers(target);

    if (!inPlace) {
        Temporary temp;
        switch (MakeTemporary(folder, NameOf(target), source, identity, digest, temp, reason)) {
            case Made::No:
                return Status::Error(reason);
            case Made::AttributesRefused:
                inPlace = true;  // so the file keeps them
                break;
            case Made::Yes:
                if (::rename(temp.path.c_str(), target.c_str()) != 0) {
                    const int err = errno;
                    ::unlink(temp.path.c_str());
                    return Status::Error("it cannot be replaced: " + ErrorText(err));
                }
                if (written) {
                    *written = StampWritten(temp.fd->get(), temp.marker);
                }
                if (int err = FlushFolder(folder)) {
                    return Status::Undurable(
                        "the system could not confirm that the save reached the disk (its folder "
                        "could not be flushed: " +
                        ErrorText(err) + "), so a crash or a power cut may undo it");
                }
                return Status::Ok();
        }
    }
    // The new bytes whole before a byte of the old file changes.
    std::string data;
    StringSink sink(data);
    if (Status made = Make(source, sink); !made.ok()) {
        return made;
    }
    if (digest) {
        digest->Add(data);
    }
    return WriteInPlace(target, st, data, written);
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::string_view data, FileStamp* written) {
    return WriteFile(
        path,
        [data](ByteSink& sink) {
            sink.Put(data);
            return Status::Ok();
        },
        written, nullptr);
}

Status WriteFileAtomically(const std::string& path, const ByteSource& source,
                           FileVersion* written) {
    if (!written) {
        return WriteFile(path, source, nullptr, nullptr);
    }
    Digest digest;
    Status status = WriteFile(path, source, &written->stamp, &digest);
    written->digest = digest.Value();
    return status;
}

}  // namespace tarrowby
