#include "core/movelists/move_list_file.h"

#include <cstring>
#include <new>

#include "core/document/field_io.h"
#include "core/platform/file_system.h"

namespace tarrowby {
namespace {

bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Bytes that show nothing: spaces, control characters, the no-break space
// and the soft hyphen (and the five bytes the 8-bit set leaves unassigned).
constexpr bool IsInvisible(unsigned char byte) {
    return byte <= 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D || byte == 0xA0 || byte == 0xAD;
}

Status WriteLines(const MoveList& list, FieldWriter& writer) {
    if (HoldsLineBreak(list.style)) {
        return Status::Error("the style holds a line break");
    }
    writer.WritePlainLine(list.style);
    for (size_t i = 0; i < list.moves.size(); ++i) {
        if (HoldsLineBreak(list.moves[i])) {
            return Status::Error("move " + std::to_string(i + 1) + " holds a line break");
        }
        writer.WritePlainLine(list.moves[i]);
    }
    return Status::Ok();
}

MoveListError ErrorOf(const ReadResult& read) {
    return read.error == ReadError::NotFound ? MoveListError::NotFound : MoveListError::CannotRead;
}

// Calls `line` with each line of `bytes`, in order; lines end in CR LF, LF
// or a lone CR. Line ends are found with memchr, which is what makes a draw
// from a long list cost little more than reading it.
template <class OnLine>
void ForEachLine(std::string_view bytes, OnLine line) {
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    auto find = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, static_cast<size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    const char* nextCr = find(begin, '\r');
    const char* nextLf = find(begin, '\n');
    for (const char* start = begin; start < end;) {
        if (nextCr < start) {
            nextCr = find(start, '\r');
        }
        if (nextLf < start) {
            nextLf = find(start, '\n');
        }
        const char* stop = nextCr < nextLf ? nextCr : nextLf;
        line(std::string_view(start, static_cast<size_t>(stop - start)));
        if (stop == end) {
            break;
        }
        start = stop + ((*stop == '\r' && stop + 1 < end && stop[1] == '\n') ? 2 : 1);
    }
}

}  // namespace

bool IsBlankLine(std::string_view line) {
    for (char byte : line) {
        if (!IsInvisible(static_cast<unsigned char>(byte))) {
            return false;
        }
    }
    return true;
}

MoveList ParseMoveList(std::string_view bytes) {
    MoveList list;
    bool first = true;
    ForEachLine(bytes, [&](std::string_view line) {
        if (first) {
            list.style.assign(line);
            first = false;
        } else if (!IsBlankLine(line)) {
            list.moves.emplace_back(line);
        }
    });
    return list;
}

std::vector<std::string> MovesIn(std::string_view text) {
    std::vector<std::string> moves;
    ForEachLine(text, [&](std::string_view line) {
        if (!IsBlankLine(line)) {
            moves.emplace_back(line);
        }
    });
    return moves;
}

MoveListResult ReadMoveList(const std::string& path, MoveList& list) {
    if (path.empty()) {
        return {MoveListError::NoPath, "no move list file was chosen"};
    }
    try {
        std::string bytes;
        ReadResult read = ReadWholeFile(path, bytes);
        if (!read.ok()) {
            return {ErrorOf(read), read.reason};
        }
        list = ParseMoveList(bytes);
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

Status WriteMoveList(const std::string& path, const MoveList& list) {
    FieldWriter writer;
    writer.Open(path);
    Status status = WriteLines(list, writer);
    return status.ok() ? writer.Close() : status;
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
        moves_.clear();
        bool first = true;
        ForEachLine(bytes_, [&](std::string_view line) {
            if (!first && !IsBlankLine(line)) {
                moves_.push_back(line);
            }
            first = false;
        });
        if (moves_.empty()) {
            return {MoveListError::NoMoves, "it holds no moves"};
        }
        const int count = static_cast<int>(moves_.size());
        move.assign(moves_[static_cast<size_t>(DrawFromOneTo(random, count) - 1)]);
        return {};
    } catch (const std::bad_alloc&) {
        return {MoveListError::CannotRead, "there is not enough memory to read it"};
    }
}

MoveListResult PickRandomMove(const std::string& path, RandomSource& random, std::string& move) {
    MovePicker picker;
    return picker.Pick(path, random, move);
}

}  // namespace tarrowby
