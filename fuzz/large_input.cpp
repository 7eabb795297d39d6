#include "large_input.h"

namespace tarrowby::fuzz {

std::string FileOf(std::string_view input) {
    if (input.substr(0, kLargeMark.size()) != kLargeMark || input.size() == kLargeMark.size()) {
        return std::string(input);
    }
    const size_t unit = (static_cast<unsigned char>(input[kLargeMark.size()]) + 1u) * 257u;
    constexpr size_t kMost = 4u << 20;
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
