#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/platform/status.h"

namespace tarrowby {

// Paths here are the operating system's own (UTF-8 on Linux), never 8-bit
// document text. Reasons are short UTF-8 fragments ("it is read-only") that
// never name the file: the caller's message names it once.

// No file the program reads may be larger than this: none it writes comes
// near it, and a bigger one could not be held in memory with its records.
inline constexpr std::uint64_t kMaxFileBytes = 256ull << 20;

enum class ReadError { None, NotFound, IsFolder, NotRegular, TooLarge, Failed };

struct ReadResult {
    ReadError error = ReadError::None;
    std::string reason;  // empty when error is None
    bool ok() const { return error == ReadError::None; }
};

// Reads the whole file into `contents` in one go; on failure `contents` is
// untouched. Only regular files are read: a folder, a pipe or a device is
// refused without ever blocking, and so is a file of more than kMaxFileBytes.
// Running out of memory is a failure like any other.
ReadResult ReadWholeFile(const std::string& path, std::string& contents);

// The same, reading into `buffer` (whatever it held is lost, also on
// failure) so that its memory is reused from one read to the next.
ReadResult ReadWholeFileInto(const std::string& path, std::string& buffer);

// Replaces `path` with `data` so that the old file is never damaged: the data
// goes to a temporary file in the same folder, is flushed to disk and takes
// the target's name only once everything was written. Where the system
// allows, the temporary has no name until that last instant, so a killed
// program leaves nothing behind. A symbolic link is followed, so the file it
// points to is replaced and the link stays. An existing file keeps its
// permission bits.
//
// Refused, touching nothing, wherever writing the file in place would fail
// for the running user (a read-only file, say) and wherever the target is not
// a regular file (a folder, a pipe, a device). On failure the target is
// untouched and no temporary file is left behind.
Status WriteFileAtomically(const std::string& path, std::string_view data);

// The folder part of a path ("." when it has none).
std::string FolderOf(const std::string& path);

}  // namespace tarrowby
