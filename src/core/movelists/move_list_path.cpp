#include "core/movelists/move_list_path.h"

#include "core/platform/cp1252.h"

namespace tarrowby {

std::string SystemMoveListPath(std::string_view stored) {
    return Cp1252ToUtf8(stored);
}

std::optional<std::string> StoredMoveListPath(std::string_view systemPath) {
    return Utf8ToCp1252(systemPath);
}

}  // namespace tarrowby
