#include "core/platform/extended_attributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstring>

namespace tarrowby {
namespace {

// Whether the file system keeps no attributes at all.
bool NoneKept(int err) {
    return err == ENOTSUP || err == ENOSYS;
}

// Calls `get` with a buffer large enough for what it gives (which may grow
// between the call that asks the size and the one that reads it).
template <class Get>
bool ReadGrowing(Get get, std::string& out) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0) {
            return false;
        }
        out.resize(static_cast<size_t>(size));
        const ssize_t n = get(out.data(), out.size());
        if (n >= 0) {
            out.resize(static_cast<size_t>(n));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
    errno = ERANGE;
    return false;
}

}  // namespace

bool ReadExtendedAttributes(const std::string& path, std::vector<ExtendedAttribute>& attributes) {
    attributes.clear();
    std::string names;
    if (!ReadGrowing(
            [&](char* buffer, size_t size) { return ::listxattr(path.c_str(), buffer, size); },
            names)) {
        return NoneKept(errno);
    }
    for (size_t at = 0; at < names.size();) {
        const std::string name(names.c_str() + at);
        at += name.size() + 1;
        if (name.empty()) {
            continue;
        }
        std::string value;
        if (!ReadGrowing(
                [&](char* buffer, size_t size) {
                    return ::getxattr(path.c_str(), name.c_str(), buffer, size);
                },
                value)) {
            if (errno == ENODATA) {
                continue;  // removed since it was listed
            }
            return false;
        }
        attributes.push_back({name, std::move(value)});
    }
    return true;
}

bool GiveExtendedAttributes(int fd, const std::vector<ExtendedAttribute>& attributes) {
    bool acl = false;
    for (const ExtendedAttribute& attribute : attributes) {
        acl = acl || attribute.name == kAccessAclAttribute;
        if (::fsetxattr(fd, attribute.name.c_str(), attribute.value.data(), attribute.value.size(),
                        0) == 0) {
            continue;
        }
        const int err = errno;
        // One the new file was given already (a security label, say) needs
        // no right to set.
        std::string held;
        if (ReadGrowing(
                [&](char* buffer, size_t size) {
                    return ::fgetxattr(fd, attribute.name.c_str(), buffer, size);
                },
                held) &&
            held == attribute.value) {
            continue;
        }
        errno = err;
        return false;
    }
    // A new file takes its folder's default ACL; the old file had none.
    if (!acl && ::fremovexattr(fd, kAccessAclAttribute) != 0 && errno != ENODATA &&
        !NoneKept(errno)) {
        return false;
    }
    return true;
}

}  // namespace tarrowby
