#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/platform/file_system.h"
#include "core/platform/status.h"

namespace tarrowby {

// The line and item conventions every file of the program shares. Lines end
// in CR LF; text is written and read as the file's 8-bit bytes.

enum class FieldError {
    None,
    InputPastEnd,  // an item was asked for when no characters remained
    Unterminated,  // a quoted item whose closing quote never came
};

// Collects the lines in memory and writes the file in one go on Close, so a
// failed write never leaves a half-written file in place of the old one.
class FieldWriter {
  public:
    // Starts a new file at `path`; nothing touches the disk until Close.
    void Open(std::string path);

    // "a","b","" then CR LF. Fields are written unchanged: callers keep
    // double quotes out of them.
    void WriteRecord(std::initializer_list<std::string_view> fields);
    template <class Range>
    void WriteRecordOf(const Range& fields) {
        bool first = true;
        for (std::string_view field : fields) {
            AppendField(field, first);
            first = false;
        }
        buffer_ += "\r\n";
    }
    void WritePlainLine(std::string_view text);
    void WriteCount(int count);

    // Writes everything to the file, replacing it atomically; `written`,
    // when given, receives the new file's stamp and digest.
    Status Close(FileVersion* written = nullptr);

    const std::string& Buffer() const { return buffer_; }
    std::string TakeBuffer() { return std::move(buffer_); }
    void Reserve(size_t bytes) { buffer_.reserve(bytes); }

  private:
    void AppendField(std::string_view field, bool first);

    std::string path_;
    std::string buffer_;
};

// Reads a file's text, already in memory, as a stream of items: quoted
// items up to their closing quote, unquoted items up to the next comma or
// line end (CR LF, lone CR or lone LF). Every item is a piece of the text
// itself, so the text must outlive what the reader gives.
class FieldReader {
  public:
    // Reads from `offset` on: where an earlier reading of the same text had
    // got to, the reader reads on exactly as that one did.
    explicit FieldReader(std::string_view text, size_t offset = 0) : data_(text), pos_(offset) {}

    // The next item. InputPastEnd when no characters remain but spaces, and
    // Unterminated for a quoted item the text ends inside: both are items
    // the file is missing, as a file cut short leaves them.
    FieldError ReadItem(std::string_view& item);

    // Yes once every item and the line end after the last have been read.
    bool AtEnd() const { return pos_ >= data_.size(); }

    // Where the next item starts, as a byte offset, and the line (from 1)
    // that holds a given offset. Finding the line scans the text, so it is
    // meant for error messages.
    size_t Offset() const { return pos_; }
    size_t Remaining() const { return data_.size() - pos_; }
    size_t LineAt(size_t offset) const;
    // The number of the file's last line: the line end after it does not
    // start another.
    size_t LastLine() const;

  private:
    void SkipLineEnd();

    std::string_view data_;
    size_t pos_ = 0;
};

// A count item as a whole number from 0 to 32767, spaces around it ignored;
// nothing when it is anything else.
bool ParseCount(std::string_view item, int& count);

}  // namespace tarrowby
