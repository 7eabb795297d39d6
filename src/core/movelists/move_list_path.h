#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarrowby {

// A wrestler's MoveListPath is document text (8-bit, like every field),
// while the system opens paths as its own bytes (UTF-8 on Linux, or any
// bytes at all). These two are the only way between them, so a list is
// found again by every window and by the match wherever it is.
//
// A path the 8-bit set can hold is stored as that text, as files have
// always stored it ("/home/fed/Café/power.tbm"). Any other path (a folder
// named in Cyrillic or Chinese, or whose name is not UTF-8 at all) is
// stored as a file URI whose bytes beyond plain ASCII are %-escaped:
// "file:///home/%D0%98%D0%B2%D0%B0%D0%BD/power.tbm". That is plain ASCII,
// which every federation file holds, it names the file's bytes exactly, and
// no path a file dialog gives begins with "file:", so the two never mix.

// The path the system opens for a stored MoveListPath; nothing when the
// stored text does not name exactly one file: a path holding a NUL (which
// would end it early), or a file URI that names no absolute path on this
// machine ("file://localhost/…", "file://x"), holds a query or fragment, or
// decodes to a NUL. Text without "file:" is a path as older files stored it.
std::optional<std::string> SystemMoveListPath(std::string_view stored);

// The MoveListPath to store for a path the system gave.
std::string StoredMoveListPath(std::string_view systemPath);

}  // namespace tarrowby
