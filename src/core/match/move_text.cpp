/*
 * Fills names into commentary templates in one left-to-right pass; the three public forms differ
 * only in the table of letters and names they hand to Expand.
 */
#include "core/match/move_text.h"

#include <initializer_list>
#include <utility>

namespace tarrowby {
namespace {

using Token = std::pair<char, const std::string*>;

void Expand(std::initializer_list<Token> tokens, std::string& text) {
    std::string result;
    result.reserve(text.size() + 32);
    for (size_t i = 0; i < text.size() && text[i] != '*'; ++i) {
        // A "#" that ends the text, or whose next character is not in the table, is copied as it
        // is: with attacker "Bo", ExpandMoveText turns "##A #W" into "#Bo #W".
        if (text[i] == '#' && i + 1 < text.size()) {
            const Token* match = nullptr;
            for (const Token& token : tokens) {
                if (token.first == text[i + 1]) {
                    match = &token;
                }
            }
            if (match) {
                result += *match->second;
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    // Replaced only now, since the loop reads the template until it ends.
    text = std::move(result);
}

}  // namespace

void ExpandMoveText(const std::string& receiver, const std::string& attacker, std::string& text) {
    Expand({{'A', &attacker}, {'R', &receiver}}, text);
}

void ExpandMoveText3(const std::string& receiver, const std::string& attacker,
                     const std::string& third, std::string& text) {
    Expand({{'A', &attacker}, {'R', &receiver}, {'W', &third}}, text);
}

void ExpandMoveText4(const std::string& c, const std::string& d, const std::string& a,
                     const std::string& b, std::string& text) {
    Expand({{'A', &a}, {'B', &b}, {'C', &c}, {'D', &d}}, text);
}

}  // namespace tarrowby
