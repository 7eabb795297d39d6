#include "core/movelists/move_list_file.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "core/document/field_io.h"
#include "core/platform/eight_bit_text.h"
#include "core/platform/file_system.h"
#include "core/platform/message_text.h"

namespace tarrowby {
namespace {

constexpr const char* kFiles = "move list files";

bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool BeyondAscii(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Why a list whose file would read back as UTF-8 is not written: its first
// line beyond ASCII and what it would read back as (every such line is
// UTF-8 text then).
Status Utf8Refusal(const MoveList& list) {
    if (list.style.substr(0, 3) == "\xEF\xBB\xBF") {
        return Status::Error("the style begins with " + Quoted(list.style.substr(0, 3)) +
                             ", which marks a file as UTF-8 text; change it and save again");
    }
    std::string line = "the style";
    std::string_view text = list.style;
    for (size_t i = 0; i < list.moves.size() && !BeyondAscii(text); ++i) {
        line = "move " + std::to_string(i + 1);
        text = list.moves[i];
    }
    return Status::Error(line + " would read back as \"" + Excerpt(text) +
                         "\": every letter beyond ASCII in the list forms UTF-8 text, so it "
                         "would be read as UTF-8; change it and save again");
}

// Writes the lines, or says why no file can hold them: a line break in a
// line, or text that would read back as other text.
Status WriteLines(const MoveList& list, FieldWriter& writer) {
    if (HoldsLineBreak(list.style)) {
        return Status::Error("the style holds a line break");
    }
    for (size_t i = 0; i < list.moves.size(); ++i) {
        if (HoldsLineBreak(list.moves[i])) {
            return Status::Error("move " + std::to_string(i + 1) + " holds a line break");
        }
    }
    writer.WritePlainLine(list.style);
    for (const std::string& move : list.moves) {
        writer.WritePlainLine(move);
    }
    if (WouldReadAsUtf8(writer.Buffer())) {
        return Utf8Refusal(list);
    }
    return Status::Ok();
}

MoveListError ErrorOf(const ReadResult& read) {
    return read.error == ReadError::NotFound ? MoveListError::NotFound : MoveListError::CannotRead;
}

}  // namespace

Status CheckMoveList(const MoveList& list) {
    FieldWriter writer;
    return WriteLines(list, writer);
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
        const EightBitText text = ReadAsEightBit(bytes, kFiles);
        if (!text.ok()) {
            return {MoveListError::CannotRead, text.refusal};
        }
        list = ParseMoveList(text.converted() ? text.text : bytes);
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

MoveListResult MovePicker::Read(const std::string& path) {
    if (path.empty()) {
        return {MoveListError::NoPath, "no move list file was chosen"};
    }
    try {
        ReadResult read = ReadWholeFileInto(path, bytes_);
        if (!read.ok()) {
            return {ErrorOf(read), read.reason};
        }
        lines_.Scan(bytes_);
        // Only text beyond ASCII can be UTF-8; the scan tells it for free.
        if (lines_.BeyondAscii()) {
            EightBitText text = ReadAsEightBit(bytes_, kFiles);
            if (!text.ok()) {
                return {MoveListError::CannotRead, text.refusal};
            }
            if (text.converted()) {
                converted_ = std::move(text.text);
                lines_.Scan(converted_);
            }
        }
        if (lines_.Count() == 0) {
            return {MoveListError::NoMoves, "it holds no moves"};
        }
        return {};
    } catch (const std::bad_alloc&) {
        return {MoveListError::CannotRead, "there is not enough memory to read it"};
    }
}

MoveListResult MovePicker::Check(const std::string& path) {
    return Read(path);
}

MoveListResult MovePicker::Pick(const std::string& path, RandomSource& random, std::string& move) {
    MoveListResult read = Read(path);
    if (!read.ok()) {
        return read;
    }
    // A list longer than the count a draw can address is read to that
    // many moves; no list the editor writes comes near it.
    const int count = static_cast<int>(std::min<size_t>(lines_.Count(), INT32_MAX));
    move.assign(lines_.Move(static_cast<size_t>(DrawFromOneTo(random, count))));
    return {};
}

MoveListResult PickRandomMove(const std::string& path, RandomSource& random, std::string& move) {
    // This picker lasts for one call, so its memory is not reused; repeated draws should share a
    // MovePicker.
    MovePicker picker;
    return picker.Pick(path, random, move);
}

}  // namespace tarrowby
