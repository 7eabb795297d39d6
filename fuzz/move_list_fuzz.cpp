// Any bytes, as a move list file: a file an editor saved as UTF-8 reads as
// its text in Windows-1252, or is refused by the reader and the pick alike
// (taking no draw) when that set lacks a character; the reader gives no
// blank move and no line break; a draw that selects move k picks the k-th
// move the reader gives, and a list without moves takes no draw; every way
// of scanning (the pick's) agrees with the reader's plain walk; the editor's
// Add takes the same lines; and the list writes and reads back the same,
// with no other file left beside it, unless its file would be taken for
// UTF-8, which is refused with nothing written. An input may stand for a
// much larger file (large_input.h).
#include <cstdint>
#include <deque>
#include <string>

#include "core/movelists/move_list_file.h"
#include "editor_utf8.h"
#include "large_input.h"
#include "scratch_folder.h"

namespace {

using namespace tarrowby;

// Gives the draws it is handed; counts the ones asked for.
class Draws : public RandomSource {
  public:
    explicit Draws(std::deque<double> draws) : draws_(std::move(draws)) {}
    double Draw() override {
        ++taken;
        if (draws_.empty()) {
            fuzz::Fail("a draw nobody expected");
        }
        const double r = draws_.front();
        draws_.pop_front();
        return r;
    }
    int taken = 0;

  private:
    std::deque<double> draws_;
};

// Every byte from 0x80 to 0xFF.
const std::string kBeyondAscii = [] {
    std::string bytes;
    for (int b = 0x80; b < 0x100; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}();

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFolder folder;
    folder.Remove({"saved.tbm"});  // the last input's; the new input replaces its own
    const std::string bytes = fuzz::FileOf({reinterpret_cast<const char*>(data), size});
    const std::string input = folder.File("input.tbm");
    testing::WriteFile(input, bytes);

    // The text the lines are read from: a UTF-8 file's in Windows-1252.
    std::string text = bytes;
    const bool utf8 = fuzz::TakenForUtf8(bytes);
    const std::optional<std::string> converted = utf8 ? fuzz::InWindows1252(bytes) : std::nullopt;
    MoveList list;
    const MoveListResult read = ReadMoveList(input, list);
    if (utf8 && !converted) {
        Draws none({});
        std::string move;
        if (read.error != MoveListError::CannotRead ||
            read.reason.find("UTF-8") == std::string::npos ||
            PickRandomMove(input, none, move).error != MoveListError::CannotRead ||
            none.taken != 0) {
            fuzz::Fail("UTF-8 the set cannot hold was not refused alike, with the reason");
        }
        return 0;
    }
    if (!read.ok()) {
        fuzz::Fail("a regular file of a few bytes cannot be read");
    }
    if (converted) {
        text = *converted;
    }
    if (HoldsLineBreak(list.style)) {
        fuzz::Fail("the style holds a line break");
    }
    for (const std::string& move : list.moves) {
        if (IsBlankLine(move) || HoldsLineBreak(move)) {
            fuzz::Fail("a move is blank or holds a line break");
        }
    }

    // The pick agrees with the reader, with one draw each, for the first
    // moves, the last ones and one in the middle; no draw without moves.
    const size_t count = list.moves.size();
    if (count == 0) {
        Draws none({});
        std::string move;
        if (PickRandomMove(input, none, move).error != MoveListError::NoMoves || none.taken != 0) {
            fuzz::Fail("a list without moves gave a move or took a draw");
        }
    }
    MovePicker picker;
    for (size_t pick : {size_t{1}, size_t{2}, count / 2 + 1, count - 1, count}) {
        if (pick < 1 || pick > count) {
            continue;
        }
        Draws one({(static_cast<double>(pick) - 0.5) / static_cast<double>(count)});
        std::string move;
        if (!picker.Pick(input, one, move).ok() || move != list.moves[pick - 1] || one.taken != 1) {
            fuzz::Fail("the pick is not the move the draw selects");
        }
    }

    // Every way of scanning this processor has counts the moves the reader
    // reads, and finds them where the reader does (the first and last few).
    for (MoveLines::Method method : {MoveLines::Method::Plain, MoveLines::Method::Sse2,
                                     MoveLines::Method::Avx2, MoveLines::Method::Avx512}) {
        if (!MoveLines::Supports(method)) {
            continue;
        }
        MoveLines lines;
        lines.Scan(bytes, true, method);
        if (lines.BeyondAscii() != (bytes.find_first_of(kBeyondAscii) != std::string::npos)) {
            fuzz::Fail("a way of scanning misses a byte beyond ASCII, or sees one not there");
        }
        lines.Scan(text, true, method);
        if (lines.Count() != count) {
            fuzz::Fail("a way of scanning counts other moves than the reader");
        }
        for (size_t k = 1; k <= count; k = k == 3 && count > 6 ? count - 2 : k + 1) {
            if (lines.Move(k) != list.moves[k - 1]) {
                fuzz::Fail("a way of scanning finds other moves than the reader");
            }
        }
    }

    // The editor's Add, given the whole text, takes the same lines: the
    // style's too when it shows something.
    std::vector<std::string> added = MovesIn(text);
    std::vector<std::string> expected;
    if (!IsBlankLine(list.style)) {
        expected.push_back(list.style);
    }
    expected.insert(expected.end(), list.moves.begin(), list.moves.end());
    if (added != expected) {
        fuzz::Fail("the editor's Add and the reader disagree");
    }

    const std::string saved = folder.File("saved.tbm");
    std::string lines = list.style + "\r\n";
    for (const std::string& move : list.moves) {
        lines += move + "\r\n";
    }
    if (fuzz::TakenForUtf8(lines)) {
        if (WriteMoveList(saved, list).ok() ||
            folder.Names() != std::vector<std::string>{"input.tbm"}) {
            fuzz::Fail("a list whose file would be taken for UTF-8 was written");
        }
        return 0;
    }
    MoveList again;
    if (!WriteMoveList(saved, list).ok() || !ReadMoveList(saved, again).ok() ||
        again.style != list.style || again.moves != list.moves ||
        testing::ReadFile(saved) != lines) {
        fuzz::Fail("a move list does not write and read back the same");
    }
    if (folder.Names() != std::vector<std::string>{"input.tbm", "saved.tbm"}) {
        fuzz::Fail("a write left another file in the folder");
    }
    return 0;
}
