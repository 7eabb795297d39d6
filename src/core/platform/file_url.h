#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarrowby {

// Whether `text` begins as a file URL does: "file://", in any case.
bool IsFileUrl(std::string_view text);

// The path a file URL names on this machine, its %-escapes decoded to the
// bytes they stand for ("file:///home/al/a%20b.tbf" gives "/home/al/a b.tbf";
// a "%" that escapes nothing stays). Also "file://localhost/…" where
// `localhost` allows. Nothing for a URL that names no one absolute path
// here: another host, a path not from the root, a query or fragment, or an
// escaped NUL (which would end the path early).
std::optional<std::string> FileUrlPath(std::string_view url, bool localhost);

}  // namespace tarrowby
