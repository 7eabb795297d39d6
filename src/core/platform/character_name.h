#pragma once

#include <string>

namespace tarrowby {

// A character as a message names it: its code and its Unicode name, "U+0301
// COMBINING ACUTE ACCENT", so that even a mark or a space the user cannot
// see is named readably.
std::string CharacterName(char32_t ch);

}  // namespace tarrowby
