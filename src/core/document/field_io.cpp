/*
 * Writes records as lines of quoted, comma-separated fields and reads such text back one item at a
 * time. The writer gathers its lines in one memory buffer between Open and Close. The reader keeps
 * a single position in text it does not own, and each item read moves it past one separator.
 * ParseCount then turns an item into a number where a count is expected.
 */
#include "core/document/field_io.h"

#include "core/document/federation_document.h"

namespace tarrowby {

void FieldWriter::Open(std::string path) {
    path_ = std::move(path);
    buffer_.clear();
}

void FieldWriter::AppendField(std::string_view field, bool first) {
    if (!first) {
        buffer_ += ',';
    }
    buffer_ += '"';
    buffer_ += field;
    buffer_ += '"';
}

void FieldWriter::WriteRecord(std::initializer_list<std::string_view> fields) {
    WriteRecordOf(fields);
}

void FieldWriter::WritePlainLine(std::string_view text) {
    buffer_ += text;
    buffer_ += "\r\n";
}

void FieldWriter::WriteCount(int count) {
    buffer_ += std::to_string(count);
    buffer_ += "\r\n";
}

Status FieldWriter::Close(FileVersion* written) {
    // The digest is taken from the buffer, so this must come before the clear below. It is filled
    // in even when the write fails, so callers go by the status.
    Status status = WriteFileAtomically(path_, buffer_, written ? &written->stamp : nullptr);
    if (written) {
        written->digest = DigestOf(buffer_);
    }
    buffer_.clear();
    buffer_.shrink_to_fit();
    return status;
}

size_t FieldReader::LineAt(size_t offset) const {
    size_t line = 1;
    for (size_t k = 0; k < offset && k < data_.size(); ++k) {
        const bool crlf = data_[k] == '\r' && k + 1 < data_.size() && data_[k + 1] == '\n';
        if ((data_[k] == '\r' && !crlf) || data_[k] == '\n') {
            ++line;
        }
    }
    return line;
}

// Drops at most one line end: "a\r\n" gives 1, "a\r\n\r\n" gives 2.
size_t FieldReader::LastLine() const {
    size_t end = data_.size();
    if (end > 0 && data_[end - 1] == '\n') {
        --end;
    }
    if (end > 0 && data_[end - 1] == '\r') {
        --end;
    }
    return LineAt(end);
}

void FieldReader::SkipLineEnd() {
    // At a CR or LF: consume one line end, CR LF counting as one.
    if (data_[pos_] == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n') {
        ++pos_;
    }
    ++pos_;
}

namespace {

bool EndsUnquoted(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

}  // namespace

FieldError FieldReader::ReadItem(std::string_view& item) {
    const size_t size = data_.size();
    while (pos_ < size && data_[pos_] == ' ') {
        ++pos_;
    }
    if (pos_ >= size) {
        return FieldError::InputPastEnd;
    }
    if (data_[pos_] == '"') {
        const size_t start = pos_ + 1;
        const size_t close = data_.find('"', start);
        if (close == std::string_view::npos) {
            // From here AtEnd holds, and a further call returns InputPastEnd.
            pos_ = size;
            return FieldError::Unterminated;
        }
        item = data_.substr(start, close - start);
        pos_ = close + 1;
        // Anything between the closing quote and the separator is dropped.
        while (pos_ < size && !EndsUnquoted(data_[pos_])) {
            ++pos_;
        }
    } else {
        // Leading spaces are already gone but trailing ones stay in the item; a separator right
        // here gives an empty item.
        const size_t start = pos_;
        while (pos_ < size && !EndsUnquoted(data_[pos_])) {
            ++pos_;
        }
        item = data_.substr(start, pos_ - start);
    }
    if (pos_ < size) {
        if (data_[pos_] == ',') {
            ++pos_;
        } else {
            SkipLineEnd();
        }
    }
    return FieldError::None;
}

bool ParseCount(std::string_view item, int& count) {
    size_t begin = item.find_first_not_of(' ');
    size_t end = item.find_last_not_of(' ');
    if (begin == std::string_view::npos) {
        return false;
    }
    std::string_view digits = item.substr(begin, end - begin + 1);
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
        // Tested after each digit, so value never passes 327679 and cannot overflow; count is set
        // only on success.
        if (value > kMaxCount) {
            return false;
        }
    }
    count = value;
    return true;
}

}  // namespace tarrowby
