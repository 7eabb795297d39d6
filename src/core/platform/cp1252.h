#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarrowby {

// The Windows-1252 character set as a one-to-one map between the 256 byte
// values and 256 Unicode characters. The five bytes Windows-1252 leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters
// of the same number, so every byte sequence survives a round trip.

char16_t Cp1252ToUnicode(unsigned char byte);

// The byte for `ch`, or nothing when the set cannot hold it.
std::optional<unsigned char> UnicodeToCp1252(char32_t ch);

// A whole text as UTF-8, for messages and system paths.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 text in the 8-bit set; nothing when it is not valid UTF-8 or holds a
// character the set cannot hold.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

// Appends `ch` as UTF-8.
void AppendUtf8(std::string& out, char32_t ch);

// The next character of UTF-8 text at `pos`, moving past it; nothing for a
// malformed, cut short or overlong sequence or a surrogate.
std::optional<char32_t> NextUtf8(std::string_view text, size_t& pos);

}  // namespace tarrowby
