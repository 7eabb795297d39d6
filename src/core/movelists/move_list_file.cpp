#include "core/movelists/move_list_file.h"

#include "core/document/field_io.h"
#include "core/platform/file_system.h"

namespace tarrowby {
namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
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

}  // namespace

MoveList ParseMoveList(std::string_view bytes) {
    MoveList list;
    bool first = true;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view line = bytes.substr(pos, end - pos);
        if (first) {
            list.style.assign(line);
            first = false;
        } else if (!IsBlank(line)) {
            list.moves.emplace_back(line);
        }
        pos = end;
        if (pos < bytes.size()) {
            pos += (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ? 2 : 1;
        }
    }
    return list;
}

MoveListResult ReadMoveList(const std::string& path, MoveList& list) {
    if (path.empty()) {
        return {MoveListError::NoPath, "no move list file was chosen"};
    }
    std::string bytes;
    ReadResult read = ReadWholeFile(path, bytes);
    if (!read.ok()) {
        return {
            read.error == ReadError::NotFound ? MoveListError::NotFound : MoveListError::CannotRead,
            "cannot open " + path + ": " + read.reason};
    }
    list = ParseMoveList(bytes);
    return {};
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

MoveListResult PickRandomMove(const std::string& path, RandomSource& random, std::string& move) {
    MoveList list;
    MoveListResult result = ReadMoveList(path, list);
    if (!result.ok()) {
        return result;
    }
    if (list.moves.empty()) {
        return {MoveListError::NoMoves, path + " holds no moves"};
    }
    const int count = static_cast<int>(list.moves.size());
    move = std::move(list.moves[static_cast<size_t>(DrawFromOneTo(random, count) - 1)]);
    return {};
}

}  // namespace tarrowby
