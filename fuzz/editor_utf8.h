#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarrowby::fuzz {

// UTF-8 as an editor saves it, told apart from Windows-1252 with ICU and
// none of the program's own code, to check the program against.

// Whether a file's bytes are taken for UTF-8: they start with the
// byte-order mark, or they are well-formed UTF-8 throughout with a byte
// beyond ASCII and no C1 control character.
bool TakenForUtf8(std::string_view bytes);

// The file's text (after the mark, if any) composed (NFC) and in
// Windows-1252; nothing when it is not UTF-8 or the set lacks one of its
// characters.
std::optional<std::string> InWindows1252(std::string_view bytes);

}  // namespace tarrowby::fuzz
