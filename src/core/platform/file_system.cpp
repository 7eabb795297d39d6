#include "core/platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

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
    // Closes now and reports the error close() gives, if any.
    int Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// Follows symbolic links from `path` to the file they finally name.
bool ResolveLinks(std::string path, std::string& resolved, std::string& reason) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            resolved = path;
            return true;
        }
        std::vector<char> buffer(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) {
            reason = "cannot read the link " + path + ": " + ErrorText(errno);
            return false;
        }
        std::string target(buffer.data(), static_cast<size_t>(n));
        path = (!target.empty() && target[0] == '/') ? target : FolderOf(path) + "/" + target;
    }
    reason = "too many symbolic links at " + path;
    return false;
}

mode_t DefaultMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

}  // namespace

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

ReadResult ReadWholeFile(const std::string& path, std::string& contents) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        int err = errno;
        return {err == ENOENT ? ReadError::NotFound : ReadError::Failed, ErrorText(err)};
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return {ReadError::Failed, ErrorText(errno)};
    }
    if (S_ISDIR(st.st_mode)) {
        return {ReadError::IsFolder, "it is a folder, not a file"};
    }
    std::string data;
    data.reserve(st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0);
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {ReadError::Failed, ErrorText(errno)};
        }
        if (n == 0) {
            break;
        }
        data.append(chunk, static_cast<size_t>(n));
    }
    contents = std::move(data);
    return {};
}

Status WriteFileAtomically(const std::string& path, std::string_view data) {
    if (path.empty()) {
        return Status::Error("no file name was given");
    }
    std::string target;
    std::string reason;
    if (!ResolveLinks(path, target, reason)) {
        return Status::Error(reason);
    }
    mode_t mode = DefaultMode();
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            return Status::Error(target + " is a folder, not a file");
        }
        mode = st.st_mode & 07777;
    }

    const std::string folder = FolderOf(target);
    std::string base = target.substr(target.find_last_of('/') + 1);
    std::string temp = folder + "/." + base + ".XXXXXX";
    FileDescriptor fd(::mkstemp(temp.data()));
    if (fd.get() < 0) {
        return Status::Error("cannot create a file in the folder " + folder + ": " +
                             ErrorText(errno));
    }
    auto fail = [&](const std::string& what, int err) {
        ::unlink(temp.c_str());
        return Status::Error(what + " " + target + ": " + ErrorText(err));
    };
    if (int err = WriteAll(fd.get(), data)) {
        return fail("cannot write", err);
    }
    if (::fchmod(fd.get(), mode) != 0) {
        return fail("cannot set the permissions of", errno);
    }
    if (::fsync(fd.get()) != 0) {
        return fail("cannot flush", errno);
    }
    if (int err = fd.Close()) {
        return fail("cannot finish writing", err);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        return fail("cannot replace", errno);
    }
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());  // best effort: the rename itself has happened
    }
    return Status::Ok();
}

}  // namespace tarrowby
