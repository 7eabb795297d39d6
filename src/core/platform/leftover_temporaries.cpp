#include "core/platform/leftover_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "core/platform/file_system.h"

namespace tarrowby {
namespace {

constexpr std::string_view kPrefix = ".tarrowby-";

std::string NameHash(const std::string& name) {
    char hash[9];
    std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(DigestOf(name) & 0xFFFFFFFFu));
    return hash;
}

bool AllHex(std::string_view text) {
    return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The folder and name of the file `path` finally names.
bool Split(const std::string& path, std::string& folder, std::string& name) {
    std::string target;
    std::string reason;
    if (!ResolveSymbolicLinks(path, target, reason)) {
        return false;
    }
    folder = FolderOf(target);
    const size_t slash = target.find_last_of('/');
    name = slash == std::string::npos ? target : target.substr(slash + 1);
    return true;
}

bool Later(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

}  // namespace

std::string WholeTemporaryName(const std::string& name, std::uint32_t random) {
    char suffix[9];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random));
    return std::string(kPrefix) + NameHash(name) + suffix;
}

std::string PartialTemporaryPattern(const std::string& name) {
    return std::string(kPrefix) + NameHash(name) + "-XXXXXX";
}

std::vector<Leftover> LeftoversOf(const std::string& path) {
    std::vector<Leftover> found;
    std::string folder;
    std::string name;
    if (!Split(path, folder, name)) {
        return found;
    }
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
        return found;
    }
    const std::string whole = std::string(kPrefix) + NameHash(name);
    const std::string partial = whole + "-";
    struct stat file {};
    const bool fileThere = ::stat((folder + "/" + name).c_str(), &file) == 0;
    while (const struct dirent* entry = ::readdir(dir.get())) {
        const std::string_view entryName = entry->d_name;
        Leftover leftover;
        if (entryName.size() == whole.size() + 8 && entryName.substr(0, whole.size()) == whole &&
            AllHex(entryName.substr(whole.size()))) {
            leftover.whole = true;
        } else if (entryName.size() != partial.size() + 6 ||
                   entryName.substr(0, partial.size()) != partial) {
            continue;
        }
        leftover.path = folder + "/" + std::string(entryName);
        struct stat st {};
        if (::lstat(leftover.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            continue;
        }
        leftover.newer = leftover.whole && (!fileThere || Later(st.st_mtim, file.st_mtim));
        found.push_back(std::move(leftover));
    }
    return found;
}

std::optional<Leftover> SettleLeftovers(const std::string& target) {
    std::optional<Leftover> newest;
    struct timespec newestTime {};
    for (Leftover& leftover : LeftoversOf(target)) {
        struct stat st {};
        if (leftover.newer && ::stat(leftover.path.c_str(), &st) == 0 &&
            (!newest || Later(st.st_mtim, newestTime))) {
            if (newest) {
                RemoveLeftover(*newest);
            }
            newest = std::move(leftover);
            newestTime = st.st_mtim;
        } else {
            RemoveLeftover(leftover);
        }
    }
    return newest;
}

void RemoveLeftovers(const std::string& target) {
    for (const Leftover& leftover : LeftoversOf(target)) {
        RemoveLeftover(leftover);
    }
}

Status TakeLeftover(const Leftover& leftover, const std::string& target) {
    std::string resolved;
    std::string reason;
    if (!ResolveSymbolicLinks(target, resolved, reason)) {
        return Status::Error(reason);
    }
    if (::rename(leftover.path.c_str(), resolved.c_str()) != 0) {
        return Status::Error("it cannot be replaced: " + std::generic_category().message(errno));
    }
    (void)FlushFolder(FolderOf(resolved));
    return Status::Ok();
}

void RemoveLeftover(const Leftover& leftover) {
    if (::unlink(leftover.path.c_str()) == 0) {
        (void)FlushFolder(FolderOf(leftover.path));
    }
}

}  // namespace tarrowby
