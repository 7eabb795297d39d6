#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/status.h"

namespace tarrowby {

// A replacing save writes a hidden temporary file beside its file and
// renames it into the file's place. A program stopped before the rename
// can leave that temporary behind. Each is named for the file it was to
// replace (by a hash of the file's name, so a name as long as the system
// allows still leaves room), and its name tells whether it was written
// whole:
//   .tarrowby-NNNNNNNNRRRRRRRR   whole and flushed, about to take the place
//   .tarrowby-NNNNNNNN-XXXXXX    being written
// where NNNNNNNN is the hash of the file's name.

// The name of a whole temporary for the file named `name` (its last part),
// with `random` making it one of many.
std::string WholeTemporaryName(const std::string& name, std::uint32_t random);

// The pattern (for mkstemp) of a temporary for the file named `name` that
// is being written.
std::string PartialTemporaryPattern(const std::string& name);

// A temporary file a save of the file left beside it.
struct Leftover {
    std::string path;
    bool whole = false;  // written whole and flushed
    bool newer = false;  // whole, and written after the file last changed (or the file has gone)
};

// The leftovers of saves of the file at `target`, found beside the file it
// names (symbolic links followed, as a save follows them).
std::vector<Leftover> LeftoversOf(const std::string& target);

// Removes the leftovers of saves of `target` that hold nothing the file
// lacks: those never written whole, and whole ones older than the file. Gives
// the newest whole one written after the file last changed, which it keeps,
// removing any other; nothing when there is none.
std::optional<Leftover> SettleLeftovers(const std::string& target);

// Removes every leftover of saves of `target` (a new save makes them all
// stale).
void RemoveLeftovers(const std::string& target);

// Puts the leftover in place of `target`, as its save would have done.
Status TakeLeftover(const Leftover& leftover, const std::string& target);

// Removes one leftover.
void RemoveLeftover(const Leftover& leftover);

}  // namespace tarrowby
