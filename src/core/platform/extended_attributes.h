#pragma once

#include <string>
#include <vector>

namespace tarrowby {

// A file's extended attributes: the user's own (user.*), its POSIX access
// ACL (system.posix_acl_access), and whatever else the running user may
// read. A replacing save gives them to the file that takes the old one's
// place.
struct ExtendedAttribute {
    std::string name;
    std::string value;

    bool operator==(const ExtendedAttribute&) const = default;
};

// The name under which the system keeps a file's access ACL.
inline constexpr const char* kAccessAclAttribute = "system.posix_acl_access";

// The attributes of the file at `path` (not a symbolic link), as the
// running user may read them. A file system that keeps none gives an empty
// list. False, with errno set, when they cannot be listed or read.
bool ReadExtendedAttributes(const std::string& path, std::vector<ExtendedAttribute>& attributes);

// Gives the file open at `fd` exactly `attributes` where it matters: each
// one is set (one it already holds with the same value is left), and an
// access ACL it inherited from its folder but the old file did not have is
// removed. False, with errno set, when one cannot be given: the running
// user may not set it.
bool GiveExtendedAttributes(int fd, const std::vector<ExtendedAttribute>& attributes);

}  // namespace tarrowby
