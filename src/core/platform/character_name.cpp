/*
 * Builds a readable label for a character from its code and the name ICU gives it, falling back to
 * the code alone.
 */
#include "core/platform/character_name.h"

#include <unicode/uchar.h>

#include <cstdio>

namespace tarrowby {

std::string CharacterName(char32_t ch) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = u_charName(static_cast<UChar32>(ch), U_UNICODE_CHAR_NAME, name,
                                static_cast<int32_t>(sizeof name), &status);
    if (U_FAILURE(status) || length <= 0) {
        // Control characters and the like have a name only of this kind:
        // "<control-0085>".
        status = U_ZERO_ERROR;
        // The status is reset first because ICU functions return at once when handed one that
        // already holds a failure.
        length = u_charName(static_cast<UChar32>(ch), U_EXTENDED_CHAR_NAME, name,
                            static_cast<int32_t>(sizeof name), &status);
    }
    // A length that fills the buffer leaves no room for the terminator, so such a name is dropped.
    if (U_FAILURE(status) || length <= 0 || length >= static_cast<int32_t>(sizeof name)) {
        return code;
    }
    return std::string(code) + " " + std::string(name, static_cast<size_t>(length));
}

}  // namespace tarrowby
