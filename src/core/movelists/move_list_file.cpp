/*
 * Turns a move list's bytes into style and moves and back, and draws single moves at random. Both
 * writing paths go through WriteLines, which checks the list first. Reading a whole list builds a
 * string per move, while a draw only scans the bytes and copies out the one move it needs.
 */
#include "core/movelists/move_list_file.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "core/document/field_io.h"
#include "core/platform/file_system.h"

namespace tarrowby {
namespace {

bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The check comes before the first line, so a refused list puts nothing into the writer.
Status WriteLines(const MoveList& list, FieldWriter& writer) {
    if (Status status = CheckMoveList(list); !status.ok()) {
        return status;
    }
    writer.WritePlainLine(list.style);
    for (const std::string& move : list.moves) {
        writer.WritePlainLine(move);
    }
    return Status::Ok();
}

MoveListError ErrorOf(const ReadResult& read) {
    return read.error == ReadError::NotFound ? MoveListError::NotFound : MoveListError::CannotRead;
}

}  // namespace

Status CheckMoveList(const MoveList& list) {
    if (HoldsLineBreak(list.style)) {
        return Status::Error("the style holds a line break");
    }
    for (size_t i = 0; i < list.moves.size(); ++i) {
        if (HoldsLineBreak(list.moves[i])) {
            return Status::Error("move " + std::to_string(i + 1) + " holds a line break");
        }
    }
    return Status::Ok();
}

std::vector<std::string> MovesIn(std::string_view text) {
    std::vector<std::string> moves;
    ForEachMove(text, false, [&](std::string_view move) { moves.emplace_back(move); });
    return moves;
}

MoveList ParseMoveList(std::string_view bytes) {
    MoveList list;
    // Without a line break the whole text is the style: "Brawler" alone gives that style and no
    // moves.
    list.style.assign(bytes.substr(0, bytes.find_first_of("\r\n")));
    ForEachMove(bytes, true, [&](std::string_view move) { list.moves.emplace_back(move); });
    return list;
}

MoveListResult ReadMoveList(const std::string& path, MoveList& list, FileVersion* version) {
    if (path.empty()) {
        return {MoveListError::NoPath, "no move list file was chosen"};
    }
    try {
        std::string bytes;
        ReadResult read = ReadWholeFile(path, bytes);
        if (!read.ok()) {
            return {ErrorOf(read), read.reason};
        }
        // A failed read has returned by now, leaving the caller's list as it was.
        list = ParseMoveList(bytes);
        // The digest is taken from the same bytes that were parsed, so it describes exactly what
        // the list holds.
        if (version) {
            *version = {read.stamp, DigestOf(bytes)};
        }
        return {};
    } catch (const std::bad_alloc&) {
        return {MoveListError::CannotRead, "there is not enough memory to read it"};
    }
}

Status FormatMoveList(const MoveList& list, std::string& bytes) {
    FieldWriter writer;
    Status status = WriteLines(list, writer);
    if (status.ok()) {
        bytes = writer.Buffer();
    }
    return status;
}

Status WriteMoveList(const std::string& path, const MoveList& list, FileVersion* written) {
    FieldWriter writer;
    writer.Open(path);
    Status status = WriteLines(list, writer);
    // Close is reached only when the check passed; otherwise its reason is returned and `written`
    // stays untouched.
    return status.ok() ? writer.Close(written) : status;
}

MoveListResult MovePicker::Pick(const std::string& path, RandomSource& random, std::string& move) {
    if (path.empty()) {
        return {MoveListError::NoPath, "no move list file was chosen"};
    }
    try {
        ReadResult read = ReadWholeFileInto(path, bytes_);
        if (!read.ok()) {
            return {ErrorOf(read), read.reason};
        }
        // The scan keeps a view of bytes_, so it must be repeated after each read, before Count or
        // Move is used.
        lines_.Scan(bytes_);
        if (lines_.Count() == 0) {
            return {MoveListError::NoMoves, "it holds no moves"};
        }
        // A list longer than the count a draw can address is read to that
        // many moves; no list the editor writes comes near it.
        const int count = static_cast<int>(std::min<size_t>(lines_.Count(), INT32_MAX));
        // With 5 moves, a draw of 0.5 gives ⌊2.5⌋ + 1, the third move. It is copied because the
        // next Pick overwrites bytes_.
        move.assign(lines_.Move(static_cast<size_t>(DrawFromOneTo(random, count))));
        return {};
    } catch (const std::bad_alloc&) {
        return {MoveListError::CannotRead, "there is not enough memory to read it"};
    }
}

MoveListResult PickRandomMove(const std::string& path, RandomSource& random, std::string& move) {
    // This picker lasts for one call, so its memory is not reused; repeated draws should share a
    // MovePicker.
    MovePicker picker;
    return picker.Pick(path, random, move);
}

}  // namespace tarrowby
