#pragma once

// Code of the benchmarks' own, with nothing of the program's in it.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace tarrowby::bench {

// The least any save of `bytes` to `path` costs: a new file beside it,
// written, flushed, renamed over it, and the folder flushed.
inline bool BareReplace(const std::string& folder, const std::string& path,
                        const std::string& bytes) {
    const std::string temp = folder + "/.bare-replace";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        return false;
    }
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        return false;
    }
    ::fsync(dir);
    ::close(dir);
    return true;
}

// Resident memory now, from /proc/self/statm, in bytes.
inline double ResidentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    long pages = 0;
    long resident = 0;
    if (!statm || std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
        throw std::runtime_error("no /proc/self/statm");
    }
    std::fclose(statm);
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

}  // namespace tarrowby::bench
