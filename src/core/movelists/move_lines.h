#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarrowby {

// A line that shows nothing: only spaces, tabs, other control characters,
// no-break spaces or soft hyphens. Such a line is never a move, in a file or
// typed into the editor.
bool IsBlankLine(std::string_view line);

// Calls `move` with each move of `bytes` in order, by a plain walk from line
// to line: the way to read a whole list. With `styleFirst` false every line
// may be a move.
template <class OnMove>
void ForEachMove(std::string_view bytes, bool styleFirst, OnMove move) {
    bool first = styleFirst;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        const std::string_view line = bytes.substr(start, end - start);
        if (!first && !IsBlankLine(line)) {
            move(line);
        }
        first = false;
        if (end == bytes.size()) {
            break;
        }
        start =
            end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
}

// The moves of a move list's bytes: every line after the first (the style)
// that is not blank, lines ending in CR LF, LF or a lone CR.
//
// A match reads the attacker's list afresh for every move and wants one of
// them, so finding it must cost little more than reading the file: the bytes are scanned
// 64 at a time with vector instructions, counting line starts by their bit
// masks, with no work per line except for the rare line that starts with an
// invisible byte. Only a count per 64-byte block is kept; a move's text is
// found from it when asked for.
class MoveLines {
  public:
    // The ways of scanning; every one gives the same moves. Best is the
    // fastest this processor has; tests compare it with the others.
    enum class Method { Best, Plain, Sse2, Avx2, Avx512 };
    // Whether this processor can scan that way.
    static bool Supports(Method method);

    // Scans `bytes`, which must stay alive and unchanged while this is used.
    // With `styleFirst` false every line may be a move.
    void Scan(std::string_view bytes, bool styleFirst = true, Method method = Method::Best);

    size_t Count() const { return count_; }
    // Whether any byte of the text is beyond ASCII (so it may be UTF-8).
    bool BeyondAscii() const { return beyondAscii_; }
    // The k-th move, k from 1 to Count().
    std::string_view Move(size_t k) const;

  private:
    std::string_view bytes_;
    bool styleFirst_ = true;
    // movesThrough_[b]: how many moves start in blocks 0..b.
    std::vector<std::uint32_t> movesThrough_;
    // The blocks holding lines that begin with a byte that may not show, and
    // those lines' starts.
    std::vector<std::uint32_t> suspectBlocks_;
    std::vector<std::uint64_t> suspectStarts_;
    size_t count_ = 0;
    bool beyondAscii_ = false;
};

}  // namespace tarrowby
