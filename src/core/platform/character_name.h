#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarrowby {

// A character as a message names it: its code and its Unicode name, "U+0301
// COMBINING ACUTE ACCENT", so that even a mark or a space the user cannot
// see is named readably.
std::string CharacterName(char32_t ch);

// Characters for one message (UTF-8): each as "\"Ж\" (U+0416 CYRILLIC
// CAPITAL LETTER ZHE)", or, for one that shows nothing by itself (a mark, a
// space, a control or format character), only its code and name; joined as
// "A, B and C", and past kNamedAtMost the first few and "and 5 more".
inline constexpr size_t kNamedAtMost = 4;
std::string CharactersNamed(const std::vector<char32_t>& chars);

}  // namespace tarrowby
