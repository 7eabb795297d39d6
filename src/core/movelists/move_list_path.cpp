/*
 * Converts a stored path to the bytes the system opens, and back. Storing tries the 8-bit text
 * first and falls back to an escaped URI. Opening chooses its branch by the prefix alone, so both
 * directions must agree on it.
 */
#include "core/movelists/move_list_path.h"

#include <optional>

#include "core/platform/cp1252.h"

namespace tarrowby {
namespace {

constexpr std::string_view kFileUri = "file://";

// '%' is left out, so a percent sign in a name becomes "%25" and decodes to itself.
bool Plain(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '/' || byte == '-' || byte == '.' ||
           byte == '_' || byte == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::optional<std::string> SystemMoveListPath(std::string_view stored) {
    if (stored.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    if (stored.substr(0, kFileUri.size()) != kFileUri) {
        return Cp1252ToUtf8(stored);
    }
    // Only an empty host, this machine's, and a path from the root.
    const std::string_view rest = stored.substr(kFileUri.size());
    // Tested before decoding, so "%3F" can still put a '?' in the path.
    if (rest.empty() || rest[0] != '/' || rest.find_first_of("?#") != std::string_view::npos) {
        return std::nullopt;
    }
    std::string path;
    for (size_t i = kFileUri.size(); i < stored.size(); ++i) {
        // Needs two characters after the '%': "%D0" gives 13 * 16 + 0 = 0xD0, while "%ZZ" or a
        // final "%4" is copied unchanged.
        const int high = i + 2 < stored.size() && stored[i] == '%' ? HexValue(stored[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(stored[i + 2]) : -1;
        if (low >= 0) {
            if (high == 0 && low == 0) {
                return std::nullopt;
            }
            path += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            path += stored[i];
        }
    }
    return path;
}

std::string StoredMoveListPath(std::string_view systemPath) {
    // A path that itself begins with the prefix is escaped even when the 8-bit set holds it, or it
    // would be taken for a URI.
    if (systemPath.substr(0, kFileUri.size()) != kFileUri) {
        if (std::optional<std::string> text = Utf8ToCp1252(systemPath)) {
            return *text;
        }
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri(kFileUri);
    for (char c : systemPath) {
        const auto byte = static_cast<unsigned char>(c);
        if (Plain(byte)) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0x0F];
        }
    }
    return uri;
}

}  // namespace tarrowby
