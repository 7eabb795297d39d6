#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarrowby {

// A wrestler's MoveListPath is document text (8-bit, like every field),
// while the system opens paths in its own encoding (UTF-8). These two are
// the only way between them, so a list in a folder named "Café" is found
// again by every window and by the match.

// The path the system opens for a stored MoveListPath.
std::string SystemMoveListPath(std::string_view stored);

// The MoveListPath to store for a path the system gave; nothing when the
// path holds a character a federation file cannot store.
std::optional<std::string> StoredMoveListPath(std::string_view systemPath);

}  // namespace tarrowby
