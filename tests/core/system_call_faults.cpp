#include "core/system_call_faults.h"

#include <dlfcn.h>
#include <errno.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>

#include "core/platform/file_system.h"

namespace tarrowby::testing {

std::vector<Fault> faults;

namespace {

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

std::string PathOf(int fd) {
    char buffer[4096];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(self.c_str(), buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

bool Matches(const std::string& pattern, const std::string& path) {
    if (!pattern.empty() && pattern.back() == '*') {
        return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    }
    return path == pattern;
}

// The fault this call of `call` on `path` meets, if any.
Fault* Meets(Call call, const std::string& path) {
    for (Fault& fault : faults) {
        if (fault.call == call && Matches(fault.path, path)) {
            ++fault.seen;
            const int partly = fault.partly > 0 ? 1 : 0;  // the short write is no failure
            return fault.times < 0 || fault.seen <= fault.times + partly ? &fault : nullptr;
        }
    }
    return nullptr;
}

bool Planned(Call call) {
    for (const Fault& fault : faults) {
        if (fault.call == call) {
            return true;
        }
    }
    return false;
}

}  // namespace
}  // namespace tarrowby::testing

using tarrowby::testing::Call;
using tarrowby::testing::Fault;
using tarrowby::testing::Meets;
using tarrowby::testing::PathOf;
using tarrowby::testing::Planned;
using tarrowby::testing::Real;

extern "C" ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    static auto* real = Real<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    if (Planned(Call::Write)) {
        if (Fault* fault = Meets(Call::Write, PathOf(fd))) {
            if (fault->seen == 1 && fault->partly > 0) {
                return real(fd, buffer, std::min(count, fault->partly), offset);
            }
            errno = fault->error;
            return -1;
        }
    }
    return real(fd, buffer, count, offset);
}

extern "C" int ftruncate(int fd, off_t length) {
    static auto* real = Real<int(int, off_t)>("ftruncate");
    if (Planned(Call::Truncate)) {
        if (Fault* fault = Meets(Call::Truncate, PathOf(fd))) {
            errno = fault->error;
            return -1;
        }
    }
    return real(fd, length);
}

extern "C" int fsync(int fd) {
    static auto* real = Real<int(int)>("fsync");
    if (Planned(Call::Flush)) {
        if (Fault* fault = Meets(Call::Flush, PathOf(fd))) {
            errno = fault->error;
            return -1;
        }
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static auto* real = Real<int(const char*, const char*)>("rename");
    const int result = real(from, to);
    if (result == 0 && Planned(Call::Rename)) {
        if (Fault* fault = Meets(Call::Rename, to); fault && fault->after) {
            fault->after();
        }
    }
    return result;
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    static auto* real = Real<int(int, const char*, int, const char*, int)>("linkat");
    if (Planned(Call::Link)) {
        if (Fault* fault = Meets(Call::Link, to)) {
            errno = fault->error;
            return -1;
        }
    }
    return real(fromFolder, from, toFolder, to, flags);
}
