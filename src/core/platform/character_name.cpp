#include "core/platform/character_name.h"

#include <unicode/uchar.h>

#include <cstdio>

#include "core/platform/cp1252.h"

namespace tarrowby {
namespace {

bool ShowsByItself(char32_t ch) {
    switch (u_charType(static_cast<UChar32>(ch))) {
        case U_NON_SPACING_MARK:
        case U_COMBINING_SPACING_MARK:
        case U_ENCLOSING_MARK:
        case U_SPACE_SEPARATOR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_SURROGATE:
        case U_UNASSIGNED:
        case U_PRIVATE_USE_CHAR:
            return false;
        default:
            return true;
    }
}

std::string Named(char32_t ch) {
    if (!ShowsByItself(ch)) {
        return CharacterName(ch);
    }
    std::string named = "\"";
    AppendUtf8(named, ch);
    return named + "\" (" + CharacterName(ch) + ")";
}

}  // namespace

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

std::string CharactersNamed(const std::vector<char32_t>& chars) {
    const size_t shown = chars.size() <= kNamedAtMost ? chars.size() : kNamedAtMost - 1;
    std::vector<std::string> named;
    for (size_t i = 0; i < shown; ++i) {
        named.push_back(Named(chars[i]));
    }
    if (shown < chars.size()) {
        named.push_back(std::to_string(chars.size() - shown) + " more");
    }
    std::string joined;
    for (size_t i = 0; i < named.size(); ++i) {
        if (i > 0) {
            joined += i + 1 == named.size() ? " and " : ", ";
        }
        joined += named[i];
    }
    return joined;
}

}  // namespace tarrowby
