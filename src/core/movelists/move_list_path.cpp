#include "core/movelists/move_list_path.h"

#include <optional>

#include "core/platform/cp1252.h"
#include "core/platform/file_url.h"

namespace tarrowby {
namespace {

constexpr std::string_view kFileUri = "file://";

// '%' is left out, so a percent sign in a name becomes "%25" and decodes to itself.
bool Plain(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '/' || byte == '-' || byte == '.' ||
           byte == '_' || byte == '~';
}

}  // namespace

std::optional<std::string> SystemMoveListPath(std::string_view stored) {
    if (stored.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    if (stored.substr(0, kFileUri.size()) != kFileUri) {
        return Cp1252ToUtf8(stored);
    }
    return FileUrlPath(stored, false);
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
