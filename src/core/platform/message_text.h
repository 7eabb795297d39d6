#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarrowby {

// Names and paths in messages are shown whole up to this many characters,
// far beyond any real name or path; only longer text is shortened.
inline constexpr size_t kShownWhole = 300;

// User text inside a message: at most `limit` characters of it, the middle
// replaced by "…" when it is longer, so a message stays readable however
// long the text. UTF-8 in, UTF-8 out; a character is never cut in half.
std::string Excerpt(std::string_view utf8, size_t limit = kShownWhole);

// A document text (8-bit) for a message: its excerpt in double quotes.
std::string Quoted(std::string_view stored);

}  // namespace tarrowby
