#pragma once

#include <string>
#include <string_view>

#include "core/platform/status.h"

namespace tarrowby {

// Paths here are the operating system's own (UTF-8 on Linux), never 8-bit
// document text.

enum class ReadError { None, NotFound, IsFolder, Failed };

struct ReadResult {
    ReadError error = ReadError::None;
    std::string reason;  // empty when error is None
    bool ok() const { return error == ReadError::None; }
};

// Reads the whole file into `contents` in one go.
ReadResult ReadWholeFile(const std::string& path, std::string& contents);

// Replaces `path` with `data` so that the old file is never damaged: the data
// goes to a temporary file in the same folder, is flushed to disk and is
// renamed over the target only once everything was written. A symbolic link
// is followed, so the file it points to is replaced and the link stays. An
// existing file keeps its permission bits. On failure the target is untouched
// and no temporary file is left behind.
Status WriteFileAtomically(const std::string& path, std::string_view data);

// The folder part of a path ("." when it has none).
std::string FolderOf(const std::string& path);

}  // namespace tarrowby
