#include "core/platform/message_text.h"

#include "core/platform/cp1252.h"

namespace tarrowby {
namespace {

constexpr const char* kEllipsis = "\u2026";

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The first and last characters an excerpt of `limit` keeps around "…".
size_t HeadOf(size_t limit) {
    return (limit - 1) / 2;
}
size_t TailOf(size_t limit) {
    return limit - 1 - HeadOf(limit);
}

}  // namespace

std::string Excerpt(std::string_view utf8, size_t limit) {
    size_t characters = 0;
    for (char byte : utf8) {
        if (StartsCharacter(byte) && ++characters > limit) {
            break;
        }
    }
    if (characters <= limit || limit < 3) {
        return std::string(utf8);
    }
    size_t to = 0;  // where the character after the head begins
    for (size_t seen = 0; to < utf8.size(); ++to) {
        if (StartsCharacter(utf8[to]) && seen++ == HeadOf(limit)) {
            break;
        }
    }
    size_t from = utf8.size();  // where the tail begins
    for (size_t kept = 0; kept < TailOf(limit) && from > 0;) {
        --from;
        kept += StartsCharacter(utf8[from]) ? 1 : 0;
    }
    return std::string(utf8.substr(0, to)) + kEllipsis + std::string(utf8.substr(from));
}

std::string Quoted(std::string_view stored) {
    // One byte is one character in the 8-bit set, so it is cut before it is
    // converted, however long it is.
    const size_t limit = kShownWhole;
    if (stored.size() <= limit) {
        return "\"" + Cp1252ToUtf8(stored) + "\"";
    }
    return "\"" + Cp1252ToUtf8(stored.substr(0, HeadOf(limit))) + kEllipsis +
           Cp1252ToUtf8(stored.substr(stored.size() - TailOf(limit))) + "\"";
}

}  // namespace tarrowby
