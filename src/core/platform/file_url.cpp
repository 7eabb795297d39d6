#include "core/platform/file_url.h"

#include <algorithm>
#include <cctype>

namespace tarrowby {
namespace {

constexpr std::string_view kScheme = "file://";
constexpr std::string_view kLocalhost = "localhost";

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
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

bool IsFileUrl(std::string_view text) {
    return SameLetters(text.substr(0, kScheme.size()), kScheme);
}

std::optional<std::string> FileUrlPath(std::string_view url, bool localhost) {
    if (!IsFileUrl(url)) {
        return std::nullopt;
    }
    std::string_view rest = url.substr(kScheme.size());
    if (localhost && SameLetters(rest.substr(0, kLocalhost.size()), kLocalhost)) {
        rest.remove_prefix(kLocalhost.size());
    }
    // Only an empty host, this machine's, and a path from the root.
    if (rest.empty() || rest[0] != '/' || rest.find_first_of("?#") != std::string_view::npos) {
        return std::nullopt;
    }
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        const int high = i + 2 < rest.size() && rest[i] == '%' ? HexValue(rest[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(rest[i + 2]) : -1;
        if (low >= 0) {
            if (high == 0 && low == 0) {
                return std::nullopt;
            }
            path += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

}  // namespace tarrowby
