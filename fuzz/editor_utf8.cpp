#include "editor_utf8.h"

#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <vector>

namespace tarrowby::fuzz {
namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

// The text as UTF-16; nothing when it is not well-formed UTF-8.
std::optional<std::u16string> Utf16(std::string_view bytes) {
    std::vector<UChar> units(bytes.size() + 1);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(units.data(), static_cast<int32_t>(units.size()), &length, bytes.data(),
                  static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return std::u16string(units.begin(), units.begin() + length);
}

// Windows-1252's bytes 0x80 to 0x9F.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> Byte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<char>(unit);
    }
    for (int k = 0; k < 32; ++k) {
        if (kHigh[k] == unit) {
            return static_cast<char>(0x80 + k);
        }
    }
    return std::nullopt;
}

}  // namespace

bool TakenForUtf8(std::string_view bytes) {
    if (bytes.substr(0, kMark.size()) == kMark) {
        return true;
    }
    const std::optional<std::u16string> text = Utf16(bytes);
    if (!text || text->size() == bytes.size()) {
        return false;  // not UTF-8, or ASCII alone
    }
    for (char16_t unit : *text) {
        if (unit >= 0x80 && unit <= 0x9F) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> InWindows1252(std::string_view bytes) {
    if (bytes.substr(0, kMark.size()) == kMark) {
        bytes.remove_prefix(kMark.size());
    }
    const std::optional<std::u16string> text = Utf16(bytes);
    if (!text) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    std::vector<UChar> composed(text->size() * 3 + 16);
    const int32_t length =
        unorm2_normalize(nfc, text->data(), static_cast<int32_t>(text->size()), composed.data(),
                         static_cast<int32_t>(composed.size()), &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    std::string out;
    for (int32_t i = 0; i < length; ++i) {
        const std::optional<char> byte = Byte(composed[static_cast<size_t>(i)]);
        if (!byte) {
            return std::nullopt;
        }
        out += *byte;
    }
    return out;
}

}  // namespace tarrowby::fuzz
