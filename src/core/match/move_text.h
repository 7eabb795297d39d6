#pragma once

#include <string>

namespace tarrowby {

// Commentary templates: "#" and a capital letter stand for a name. Names go
// in unchanged and are never scanned again. Nothing after the first "*" is
// kept. A "#" not followed by a token letter of the form stays as it is.
// The template is replaced by its expansion.

// "#A" = attacker, "#R" = receiver.
void ExpandMoveText(const std::string& receiver, const std::string& attacker, std::string& text);

// "#A" = attacker, "#R" = receiver, "#W" = third.
void ExpandMoveText3(const std::string& receiver, const std::string& attacker,
                     const std::string& third, std::string& text);

// "#A" = a, "#B" = b, "#C" = c, "#D" = d.
void ExpandMoveText4(const std::string& c, const std::string& d, const std::string& a,
                     const std::string& b, std::string& text);

}  // namespace tarrowby
