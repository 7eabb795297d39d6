#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/movelists/move_lines.h"
#include "core/platform/file_system.h"
#include "core/platform/random_source.h"
#include "core/platform/status.h"

namespace tarrowby {

// A move list file: the first line is the style, every further non-blank
// line is one move (a commentary template). Lines end in CR LF, LF or a lone
// CR. Moves are whole lines, so commas and leading double quotes belong to
// the move. A file an editor saved as UTF-8 is read in the 8-bit set, or
// refused when that set lacks some of its characters (ReadAsEightBit), so
// its byte-order mark is never part of the style.
struct MoveList {
    std::string style;
    std::vector<std::string> moves;
};

enum class MoveListError {
    None,
    NoPath,      // no file was chosen
    NotFound,    // the file does not exist
    CannotRead,  // it exists but cannot be read (a folder, no access, ...)
    NoMoves,     // it holds a style and no moves
};

struct MoveListResult {
    MoveListError error = MoveListError::None;
    std::string reason;  // UTF-8, for a message; empty on success
    bool ok() const { return error == MoveListError::None; }
};

// The moves a typed or pasted text holds: one per line that is not blank.
std::vector<std::string> MovesIn(std::string_view text);

// Splits a file's 8-bit text into style and moves.
MoveList ParseMoveList(std::string_view bytes);

// Reads the whole list. A list without moves reads successfully. `version`,
// when given, receives the stamp and digest of the file read.
MoveListResult ReadMoveList(const std::string& path, MoveList& list,
                            FileVersion* version = nullptr);

// Why the list cannot be written to any file (a style or move holding a
// line break, or text that would read back as UTF-8 and so as other text:
// see WouldReadAsUtf8); Ok when it can.
Status CheckMoveList(const MoveList& list);

// The bytes WriteMoveList writes: the style line, then one line per move,
// each ending in CR LF. Refused as CheckMoveList refuses.
Status FormatMoveList(const MoveList& list, std::string& bytes);

// Writes the list, replacing the file atomically; `written`, when given,
// receives the new file's stamp and digest.
Status WriteMoveList(const std::string& path, const MoveList& list, FileVersion* written = nullptr);

// One move of the file, every move equally likely: one draw r from `random`
// picks move ⌊r × count⌋ + 1. The file is read afresh on every call. Fails
// with NoMoves (taking no draw) when the list has no moves.
MoveListResult PickRandomMove(const std::string& path, RandomSource& random, std::string& move);

// PickRandomMove for many draws in a row (a match): the file is still read
// afresh every time, into memory the picker keeps, so a draw costs one read
// and one scan of the file and no allocation per line.
class MovePicker {
  public:
    MoveListResult Pick(const std::string& path, RandomSource& random, std::string& move);
    // Whether Pick would find a move in the file as it is now, taking no
    // draw: the same failure Pick would give, or Ok.
    MoveListResult Check(const std::string& path);

  private:
    MoveListResult Read(const std::string& path);

    std::string bytes_;
    std::string converted_;  // a UTF-8 file's text in the 8-bit set
    MoveLines lines_;        // over bytes_ or converted_
};

}  // namespace tarrowby
