#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tarrowby {

// Byte strings laid end to end: key i is keys[starts[i], starts[i + 1]).
struct PackedKeys {
    std::string_view keys;
    const std::vector<std::uint32_t>& starts;

    size_t Count() const { return starts.size() - 1; }
    std::string_view Key(std::uint32_t i) const {
        return keys.substr(starts[i], starts[i + 1] - starts[i]);
    }
};

// The indices 0..Count()-1 in the order of their keys, compared byte by
// byte as unsigned (a key before every longer key it starts); equal keys
// keep the order of their indices. A radix sort on the keys' bytes from the
// first on, so a byte two keys share is looked at once, not in every
// comparison between them.
std::vector<std::uint32_t> SortByKeys(const PackedKeys& packed);

}  // namespace tarrowby
