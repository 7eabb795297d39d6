#include "core/platform/unfinished_save.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/platform/file_system.h"
#include "core/platform/leftover_temporaries.h"
#include "core/platform/program_folder.h"

namespace tarrowby {
namespace {

constexpr std::string_view kMagic = "Tarrowby unfinished save\n";

// What tells the file a copy is for from every other: its device and inode,
// and when it was made, which tells it from a later file given the same
// inode after it was removed.
struct Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t bornSeconds = 0;
    std::uint32_t bornNanoseconds = 0;

    bool operator==(const Identity&) const = default;
};

// The identity of the file `dirfd`/`path` names (the file itself, links
// followed), or of the file open at `dirfd` when `path` is empty.
std::optional<Identity> IdentityOf(int dirfd, const char* path) {
    struct statx st {};
    const int flags = path[0] == '\0' ? AT_EMPTY_PATH : 0;
    if (::statx(dirfd, path, flags, STATX_INO | STATX_BTIME, &st) != 0) {
        return std::nullopt;
    }
    Identity identity;
    identity.device = makedev(st.stx_dev_major, st.stx_dev_minor);  // as stat gives it
    identity.inode = st.stx_ino;
    if (st.stx_mask & STATX_BTIME) {
        identity.bornSeconds = st.stx_btime.tv_sec;
        identity.bornNanoseconds = st.stx_btime.tv_nsec;
    }
    return identity;
}

// What the copy says about itself, before the bytes it keeps.
struct Header {
    Identity identity;
    std::uint64_t beforeSize = 0;
    std::uint64_t beforeDigest = 0;
    std::uint64_t afterSize = 0;
    std::uint64_t afterDigest = 0;
    std::string path;
};

std::string Format(const Header& h) {
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%llx %llx %llx %x %llx %llx %llx %llx %zx\n",
                  static_cast<unsigned long long>(h.identity.device),
                  static_cast<unsigned long long>(h.identity.inode),
                  static_cast<unsigned long long>(h.identity.bornSeconds),
                  static_cast<unsigned>(h.identity.bornNanoseconds),
                  static_cast<unsigned long long>(h.beforeSize),
                  static_cast<unsigned long long>(h.beforeDigest),
                  static_cast<unsigned long long>(h.afterSize),
                  static_cast<unsigned long long>(h.afterDigest), h.path.size());
    return std::string(kMagic) + numbers + h.path + "\n";
}

// Reads one hexadecimal number and the space or line end after it.
template <class Number>
bool ReadNumber(std::string_view& text, Number& value, char end) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [next, error] = std::from_chars(first, last, value, 16);
    if (error != std::errc() || next == last || *next != end) {
        return false;
    }
    text.remove_prefix(static_cast<size_t>(next + 1 - first));
    return true;
}

// The header of the copy `bytes` and, in `after`, the bytes it keeps;
// false when it is no copy or a damaged one.
bool Parse(std::string_view bytes, Header& h, std::string_view& after) {
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        return false;
    }
    std::string_view rest = bytes.substr(kMagic.size());
    std::int64_t born = 0;
    size_t pathSize = 0;
    if (!ReadNumber(rest, h.identity.device, ' ') || !ReadNumber(rest, h.identity.inode, ' ') ||
        !ReadNumber(rest, born, ' ') || !ReadNumber(rest, h.identity.bornNanoseconds, ' ') ||
        !ReadNumber(rest, h.beforeSize, ' ') || !ReadNumber(rest, h.beforeDigest, ' ') ||
        !ReadNumber(rest, h.afterSize, ' ') || !ReadNumber(rest, h.afterDigest, ' ') ||
        !ReadNumber(rest, pathSize, '\n') || pathSize >= rest.size() || rest[pathSize] != '\n') {
        return false;
    }
    h.identity.bornSeconds = born;
    h.path.assign(rest.substr(0, pathSize));
    after = rest.substr(pathSize + 1);
    return after.size() == h.afterSize && DigestOf(after) == h.afterDigest;
}

// The unfinished save the copy at `kept` holds for the file at `path`,
// when it is the file the copy is for; see FindUnfinishedSave.
std::optional<UnfinishedSave> Examine(const std::string& kept, const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(kept, bytes).ok()) {
        return std::nullopt;  // none, or none that can be read: left as it is
    }
    Header header;
    std::string_view after;
    if (!Parse(bytes, header, after)) {
        ForgetUnfinishedSave(kept);  // it can put nothing right
        return std::nullopt;
    }
    const std::optional<Identity> file = IdentityOf(AT_FDCWD, path.c_str());
    if (!file || !(*file == header.identity)) {
        return std::nullopt;
    }
    std::string now;
    const bool read = ReadWholeFile(path, now).ok();
    if (read && now == after) {
        ForgetUnfinishedSave(kept);  // the save got that far: nothing to put right
        return std::nullopt;
    }
    UnfinishedSave save;
    save.kept = kept;
    save.path = path;
    save.fileUntouched =
        read && now.size() == header.beforeSize && DigestOf(now) == header.beforeDigest;
    save.bytes.assign(after);
    return save;
}

// The file a kept copy names, from its header alone.
std::optional<std::string> PathIn(const std::string& kept) {
    const int fd = ::open(kept.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    char buffer[8192];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n <= 0) {
        return std::nullopt;
    }
    std::string_view rest(buffer, static_cast<size_t>(n));
    if (rest.substr(0, kMagic.size()) != kMagic) {
        return std::nullopt;
    }
    rest.remove_prefix(kMagic.size());
    const size_t line = rest.find('\n');
    const size_t lastSpace = rest.substr(0, line).find_last_of(' ');
    if (line == std::string_view::npos || lastSpace == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view size = rest.substr(lastSpace + 1);
    size_t pathSize = 0;
    if (!ReadNumber(size, pathSize, '\n') || line + 1 + pathSize > rest.size()) {
        return std::nullopt;
    }
    return std::string(rest.substr(line + 1, pathSize));
}

}  // namespace

std::string UnfinishedSavesFolder() {
    return UserDataFolder() + "/.unfinished-saves";
}

std::string KeptCopyPath(std::uint64_t device, std::uint64_t inode) {
    char name[48];
    std::snprintf(name, sizeof name, "/%llx-%llx", static_cast<unsigned long long>(device),
                  static_cast<unsigned long long>(inode));
    return UnfinishedSavesFolder() + name;
}

Status KeepUnfinishedSave(const InPlaceTarget& target, std::string_view after, KeptCopy& kept) {
    const std::optional<Identity> identity = IdentityOf(target.fd, "");
    if (!identity) {
        return Status::Error("it cannot be looked at: " + std::string(std::strerror(errno)));
    }
    const std::string folder = UnfinishedSavesFolder();
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        MakeFolders(folder, kPrivateFolder);
        (void)FlushFolder(FolderOf(folder));
    }
    Header header;
    header.identity = *identity;
    header.beforeSize = target.before.size();
    header.beforeDigest = DigestOf(target.before);
    header.afterSize = after.size();
    header.afterDigest = DigestOf(after);
    header.path = target.path;
    kept.path = KeptCopyPath(identity->device, identity->inode);
    // Replaced whole, never written in place: a copy with other names is
    // no copy of ours.
    kept.replacedEarlier = ::stat(kept.path.c_str(), &st) == 0;
    if (kept.replacedEarlier && st.st_nlink > 1) {
        kept.replacedEarlier = ::unlink(kept.path.c_str()) != 0;
    }
    Status status = WriteFileAtomically(kept.path, [&](ByteSink& sink) {
        sink.Put(Format(header));
        sink.Put(after);
        return Status::Ok();
    });
    if (!status.ok()) {
        if (status.happened() && !kept.replacedEarlier) {
            ::unlink(kept.path.c_str());  // there, but perhaps not for good: no save relies on it
        }
        return Status::Error(
            "Tarrowby first keeps a copy of what it writes into a file it saves "
            "in place, and that copy cannot be kept in " +
            folder + ": " + status.reason());
    }
    return Status::Ok();
}

void ForgetUnfinishedSave(const std::string& kept) {
    if (::unlink(kept.c_str()) == 0) {
        (void)FlushFolder(FolderOf(kept));
    }
}

std::optional<UnfinishedSave> FindUnfinishedSave(const std::string& path) {
    const std::optional<Identity> identity = IdentityOf(AT_FDCWD, path.c_str());
    if (!identity) {
        return std::nullopt;
    }
    const std::string kept = KeptCopyPath(identity->device, identity->inode);
    // A copy whose own save was killed before it took its name: the file
    // was not touched yet, so it is of no use.
    RemoveLeftovers(kept);
    return Examine(kept, path);
}

std::vector<UnfinishedSave> FindUnfinishedSaves() {
    std::vector<UnfinishedSave> saves;
    const std::string folder = UnfinishedSavesFolder();
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
        return saves;
    }
    std::vector<std::string> copies;
    std::vector<std::string> unnamed;
    while (const struct dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name.find_first_not_of("0123456789abcdef-") == std::string::npos &&
            name.find('-') != std::string::npos) {
            copies.push_back(folder + "/" + name);
        } else if (name.rfind(".tarrowby-", 0) == 0) {
            unnamed.push_back(folder + "/" + name);  // see FindUnfinishedSave
        }
    }
    for (const std::string& temporary : unnamed) {
        ::unlink(temporary.c_str());
    }
    for (const std::string& kept : copies) {
        if (std::optional<std::string> path = PathIn(kept)) {
            if (std::optional<UnfinishedSave> save = Examine(kept, *path)) {
                saves.push_back(std::move(*save));
            }
        }
    }
    return saves;
}

Status FinishUnfinishedSave(const UnfinishedSave& save) {
    Status status = WriteFileAtomically(save.path, save.bytes);
    if (status.happened()) {
        ForgetUnfinishedSave(save.kept);
    }
    return status;
}

}  // namespace tarrowby
