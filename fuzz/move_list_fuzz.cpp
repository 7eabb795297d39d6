// Any bytes read as a move list that writes and reads back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/movelists/move_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarrowby;
    MoveList list = ParseMoveList(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string bytes;
    if (!FormatMoveList(list, bytes).ok()) {
        std::abort();
    }
    MoveList again = ParseMoveList(bytes);
    if (again.style != list.style || again.moves != list.moves) {
        std::abort();
    }
    return 0;
}
