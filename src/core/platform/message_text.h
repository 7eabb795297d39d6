#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarrowby {

// User text inside a message: at most `limit` characters of it, the middle
// replaced by "…" when it is longer, so a message stays short and its box
// stays narrow however long the text. UTF-8 in, UTF-8 out; a character is
// never cut in half.
std::string Excerpt(std::string_view utf8, size_t limit = 40);

// A document text (8-bit) for a message: its excerpt in double quotes.
std::string Quoted(std::string_view stored);

}  // namespace tarrowby
