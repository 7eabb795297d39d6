#include "large_input.h"

#include <cstdint>

namespace tarrowby::fuzz {
namespace {

// FNV-1a.
std::uint32_t HashOf(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

}  // namespace

std::string FileOf(std::string_view input) {
    if (input.substr(0, kLargeMark.size()) != kLargeMark || input.size() == kLargeMark.size() ||
        HashOf(input) % 8 != 0) {
        return std::string(input);
    }
    const size_t unit = (static_cast<unsigned char>(input[kLargeMark.size()]) + 1u) * 257u;
    constexpr size_t kMost = 72u << 10;
    std::string file;
    for (const char c : input.substr(kLargeMark.size() + 1)) {
        if (c == '\x7F' && file.size() + unit <= kMost) {
            file.append(unit, 'w');
        } else {
            file += c;
        }
    }
    return file;
}

}  // namespace tarrowby::fuzz
