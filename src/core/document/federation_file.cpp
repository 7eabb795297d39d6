#include "core/document/federation_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <vector>

#include "core/document/field_io.h"
#include "core/platform/eight_bit_text.h"
#include "core/platform/message_text.h"

namespace tarrowby {
namespace {

constexpr const char* kNoMemory = "there is not enough memory to read it";

// Why a record cannot be written: `field` holds a double quote, which a
// federation file cannot store.
template <class Record>
Status Refusal(std::string_view name, Position p, size_t field, const char* block) {
    return Status::Error(std::string(block) + " " + std::to_string(p) + " (" + Quoted(name) +
                         "), field " + FieldsOf<Record>()[field].name +
                         ", holds a double quote, which a federation file cannot "
                         "store; remove it and save again");
}

// Why a file is not written when it grows past the limit.
Status SizeRefusal() {
    return Status::Error("its text would take more than " + std::to_string(kMaxFileBytes >> 20) +
                         " MB, the most a federation file may hold (Open reads no larger "
                         "file); remove some of it and save again");
}

// A file's bytes on their way to a sink through a buffer of a bounded size:
// small pieces gather in it, large ones go straight on. Stops taking any
// once the file would be larger than its limit.
class BoundedOut {
  public:
    BoundedOut(ByteSink& sink, std::uint64_t limit) : sink_(sink), limit_(limit) {
        buffer_.reserve(kBuffer);
    }

    bool Add(std::string_view piece) {
        size_ += piece.size();
        if (size_ > limit_) {
            tooLarge_ = true;
            return false;
        }
        if (buffer_.size() + piece.size() > kBuffer && !Flush()) {
            return false;
        }
        if (piece.size() >= kBuffer) {
            scan_.Add(piece);
            return sink_.Put(piece);
        }
        buffer_ += piece;
        return true;
    }

    bool Flush() {
        scan_.Add(buffer_);
        const bool put = buffer_.empty() || sink_.Put(buffer_);
        buffer_.clear();
        return put;
    }

    bool TooLarge() const { return tooLarge_; }
    // Once flushed: whether what went out would read back as UTF-8.
    bool ReadsAsUtf8() const { return scan_.ReadsAsUtf8(); }

  private:
    static constexpr size_t kBuffer = 64 * 1024;

    ByteSink& sink_;
    std::uint64_t limit_;
    std::uint64_t size_ = 0;
    bool tooLarge_ = false;
    std::string buffer_;
    Utf8Scan scan_;
};

// Writes "a","b","c" CR LF, or says why the record cannot be written. A
// field is looked through for a double quote as it is copied.
template <class Record, class Values>
Status WriteRecord(BoundedOut& out, const Values& values, Position p, const char* block,
                   bool& stopped) {
    for (size_t f = 0; f < values.size(); ++f) {
        if (values[f].find('"') != std::string_view::npos) {
            return Refusal<Record>(values[0], p, f, block);
        }
        if (!out.Add(f == 0 ? "\"" : "\",\"") || !out.Add(values[f])) {
            stopped = true;
            return Status::Ok();
        }
    }
    stopped = !out.Add("\"\r\n");
    return Status::Ok();
}

// Writes the records of one kind: a count line, then the records. A run of
// records the file holds as Save writes them, untouched since, is copied as
// it stands; every other record is written from its fields. `stopped` is
// set when the output takes no more.
template <class Record>
Status WriteBlock(BoundedOut& out, const FederationDocument& doc, const char* block,
                  bool& stopped) {
    const RecordTable<Record>& table = doc.TableOf<Record>();
    const size_t count = table.Size();
    if (!out.Add(std::to_string(count)) || !out.Add("\r\n")) {
        stopped = true;
        return Status::Ok();
    }
    for (size_t row = 0; row < count;) {
        size_t rows = 0;
        const std::string_view run = table.UnchangedRun(row, rows);
        if (rows > 0) {
            if (!out.Add(run)) {
                stopped = true;
                return Status::Ok();
            }
            row += rows;
            continue;
        }
        const Position p = static_cast<Position>(row + 1);
        Status status = WriteRecord<Record>(out, table.Fields(row), p, block, stopped);
        if (!status.ok() || stopped) {
            return status;
        }
        ++row;
    }
    return Status::Ok();
}

// Why a document whose file would read back as UTF-8 is not written: its
// first field beyond ASCII, named, and what it would read back as. Every
// byte beyond ASCII of the file stands in a UTF-8 character then, so the
// field's text is UTF-8 too.
template <class Record>
std::optional<Status> Utf8Refusal(const FederationDocument& doc, const char* block) {
    for (Position p = 1; p <= doc.Count<Record>(); ++p) {
        for (size_t f = 0; f < FieldsOf<Record>().size(); ++f) {
            const std::string_view field = doc.FieldAt<Record>(p, f);
            if (std::any_of(field.begin(), field.end(),
                            [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
                return Status::Error(
                    std::string(block) + " " + std::to_string(p) + " (" +
                    Quoted(doc.FieldAt<Record>(p, 0)) + "), field " + FieldsOf<Record>()[f].name +
                    ", would read back as \"" + Excerpt(field) +
                    "\": every letter beyond ASCII in the file forms UTF-8 text, so it would "
                    "be read as UTF-8; change the field and save again");
            }
        }
    }
    return std::nullopt;
}

Status Utf8Refusal(const FederationDocument& doc) {
    std::optional<Status> refusal = Utf8Refusal<FederationRecord>(doc, "Federation record");
    if (!refusal) {
        refusal = Utf8Refusal<WrestlerRecord>(doc, "Wrestler");
    }
    if (!refusal) {
        refusal = Utf8Refusal<TitleRecord>(doc, "Title");
    }
    return refusal.value_or(Status::Error("its text would read back as UTF-8"));
}

// Makes the document's file into `sink`, or says why it cannot be written.
Status WriteDocument(const FederationDocument& doc, ByteSink& sink, std::uint64_t limit) {
    BoundedOut out(sink, limit);
    bool stopped = false;
    Status status = WriteBlock<FederationRecord>(out, doc, "Federation record", stopped);
    if (status.ok() && !stopped) {
        status = WriteBlock<WrestlerRecord>(out, doc, "Wrestler", stopped);
    }
    if (status.ok() && !stopped) {
        status = WriteBlock<TitleRecord>(out, doc, "Title", stopped);
    }
    if (status.ok() && !stopped) {
        stopped = !out.Flush();
    }
    if (out.TooLarge()) {
        return SizeRefusal();
    }
    if (status.ok() && !stopped && out.ReadsAsUtf8()) {
        return Utf8Refusal(doc);
    }
    if (status.ok() && stopped) {
        return Status::Error("its bytes could not all be written");  // the sink says why
    }
    return status;
}

// Takes everything it is given and keeps none of it.
class DiscardingSink : public ByteSink {
  public:
    bool Put(std::string_view) override { return true; }
};

// A file an editor saved as UTF-8 as the 8-bit text federation files hold:
// converted when every character has a place in the set, else the reason
// it is not read.
Status FromUtf8(SharedText& text) {
    EightBitText read = ReadAsEightBit(text->View(), "federation files");
    if (!read.ok()) {
        return Status::Error(read.refusal);
    }
    if (read.converted()) {
        auto eightBit = std::make_shared<FileBytes>();
        eightBit->resize(read.text.size());
        std::copy(read.text.begin(), read.text.end(), eightBit->data());
        text = std::move(eightBit);
    }
    return Status::Ok();
}

class Parser {
  public:
    // Reads the file's text; the tables read refer into it.
    explicit Parser(SharedText text) : text_(std::move(text)), reader_(text_->View()) {}

    bool AtEnd() const { return reader_.AtEnd(); }

    template <class Record, size_t N>
    Status ReadBlock(RecordTable<Record>& table, const std::array<FieldDef<Record>, N>& fields,
                     const char* block, const char* what) {
        std::string_view item;
        const size_t line = reader_.Offset();
        if (reader_.ReadItem(item) != FieldError::None) {
            return Status::Error(EndsAt() + ", where the " + std::string(block) +
                                 " count should follow");
        }
        int count = 0;
        if (!ParseCount(item, count)) {
            return Status::Error(Where(line) + "the " + std::string(block) + " count is " +
                                 Quoted(item) + ", not a whole number from 0 to " +
                                 std::to_string(kMaxCount));
        }
        // Room for the records as they are read: a short file that claims
        // many records costs no more than its bytes. Every field takes a
        // byte at least, so no more records than that can follow.
        table.StartReading(text_,
                           std::min(static_cast<size_t>(count), reader_.Remaining() / N + 1));
        for (int i = 0; i < count; ++i) {
            const size_t start = reader_.Offset();
            table.AddReadRow(start);
            size_t saveForm = start;  // where the next field's quote is, while the form holds
            for (const FieldDef<Record>& field : fields) {
                const FieldError error = reader_.ReadItem(item);
                if (error != FieldError::None) {
                    // A field the file is missing, or one it ends inside of:
                    // either way the file was cut short.
                    return Status::Error(
                        EndsAt() + ", inside " + what + " " + std::to_string(i + 1) + " of " +
                        std::to_string(count) + " (field " + field.name +
                        (error == FieldError::Unterminated ? " has no closing double quote)"
                                                           : " is missing)"));
                }
                // Every field takes its item's text unchanged, a double
                // quote inside an unquoted item too: Save names such a field
                // so the user can mend it.
                if (saveForm != kNotSaveForm) {
                    saveForm = FollowsInSaveForm(saveForm, item, &field == &fields[N - 1]);
                }
            }
            if (saveForm != kNotSaveForm && InOneLine(start, saveForm)) {
                table.MarkReadInSaveForm();
            }
        }
        return Status::Ok();
    }

  private:
    static constexpr size_t kNotSaveForm = std::numeric_limits<size_t>::max();

    // Where the item after `item` starts when `item` stands at `at` as Save
    // writes it: in double quotes, then a comma, or CR LF after the `last`
    // of a record. kNotSaveForm when it stands otherwise.
    size_t FollowsInSaveForm(size_t at, std::string_view item, bool last) const {
        const char* text = text_->data();
        const size_t close = at + 1 + item.size();
        if (item.data() != text + at + 1 || close + 2 >= text_->size() || text[at] != '"' ||
            text[close] != '"') {
            return kNotSaveForm;
        }
        if (!last) {
            return text[close + 1] == ',' ? close + 2 : kNotSaveForm;
        }
        return text[close + 1] == '\r' && text[close + 2] == '\n' ? close + 3 : kNotSaveForm;
    }

    // Whether the bytes from `start` to `end` are one line: the line feed
    // that ends them is the first.
    bool InOneLine(size_t start, size_t end) const {
        return std::memchr(text_->data() + start, '\n', end - 1 - start) == nullptr;
    }

    std::string Where(size_t offset) const {
        return "line " + std::to_string(reader_.LineAt(offset)) + ": ";
    }
    std::string EndsAt() const {
        return "the file ends at line " + std::to_string(reader_.LastLine());
    }

    SharedText text_;
    FieldReader reader_;
};

}  // namespace

Status CheckFederationFields(const FederationDocument& doc, std::uint64_t limit) {
    DiscardingSink nowhere;
    return WriteDocument(doc, nowhere, limit);
}

Status FormatFederationFile(const FederationDocument& doc, std::string& bytes) {
    std::string made;
    StringSink sink(made);
    Status status = WriteDocument(doc, sink, std::numeric_limits<std::uint64_t>::max());
    if (status.ok()) {
        bytes = std::move(made);
    }
    return status;
}

Status SaveFederationFile(const FederationDocument& doc, const std::string& path,
                          FileVersion* written, std::uint64_t limit) {
    return WriteFileAtomically(
        path, [&](ByteSink& sink) { return WriteDocument(doc, sink, limit); }, written);
}

namespace {

// Reads the three blocks from the file's text.
Status ReadTables(SharedText text, FederationTables& tables) {
    if (Status utf8 = FromUtf8(text); !utf8.ok()) {
        return utf8;
    }
    Parser parser(std::move(text));
    if (parser.AtEnd()) {
        return Status::Error("the file is empty");
    }
    Status status =
        parser.ReadBlock(tables.feds, kFederationFields, "federation", "federation record");
    if (status.ok()) {
        status = parser.ReadBlock(tables.wrestlers, kWrestlerFields, "wrestler", "wrestler");
    }
    if (status.ok()) {
        status = parser.ReadBlock(tables.titles, kTitleFields, "title", "title");
    }
    return status;
}

}  // namespace

Status ReadFederationFile(const std::string& path, FederationTables& tables, FileVersion* version) {
    try {
        auto text = std::make_shared<FileBytes>();
        ReadResult read = ReadWholeFile(path, *text);
        if (!read.ok()) {
            return Status::Error(read.reason);
        }
        if (version) {
            version->stamp = read.stamp;
            version->digest = DigestOf(text->View());
        }
        FederationTables all;
        Status status = ReadTables(std::move(text), all);
        if (status.ok()) {
            tables = std::move(all);
        }
        return status;
    } catch (const std::bad_alloc&) {
        return Status::Error(kNoMemory);
    }
}

Status LoadFederationFile(FederationDocument& doc, const std::string& path, FileVersion* version,
                          const std::function<void()>& replacing) {
    FederationTables tables;
    Status status = ReadFederationFile(path, tables, version);
    if (!status.ok()) {
        return status;
    }
    if (replacing) {
        replacing();
    }
    return doc.ReplaceTables(std::move(tables));
}

}  // namespace tarrowby
