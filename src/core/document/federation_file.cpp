#include "core/document/federation_file.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <vector>

#include "core/document/field_io.h"
#include "core/platform/cp1252.h"
#include "core/platform/message_text.h"

namespace tarrowby {
namespace {

constexpr const char* kNoMemory = "there is not enough memory to read it";

// Why a record cannot be written (a field holding a double quote, which a
// federation file cannot store), or else Ok.
template <class Record>
Status Refusal(const typename RecordTable<Record>::Values& values, Position p, const char* block) {
    for (size_t f = 0; f < values.size(); ++f) {
        if (values[f].find('"') != std::string_view::npos) {
            return Status::Error(std::string(block) + " " + std::to_string(p) + " (" +
                                 Quoted(values[0]) + "), field " + FieldsOf<Record>()[f].name +
                                 ", holds a double quote, which a federation file cannot "
                                 "store; remove it and save again");
        }
    }
    return Status::Ok();
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The bytes a count line and a record of these fields take in the file.
std::uint64_t CountLineSize(int count) {
    return std::to_string(count).size() + 2;
}
template <class Values>
std::uint64_t RecordSize(const Values& values) {
    std::uint64_t size = 2 + 3 * values.size() - 1;  // the quotes, commas and line end
    for (std::string_view field : values) {
        size += field.size();
    }
    return size;
}

// Writes the records of one kind, when given a writer, in one reading of
// each record; or says why one of them cannot be written. `size`, when
// given, grows by the bytes they take.
template <class Record>
Status WriteBlock(FieldWriter* writer, const FederationDocument& doc, const char* block,
                  std::uint64_t* size = nullptr) {
    const int count = doc.Count<Record>();
    if (writer) {
        writer->WriteCount(count);
    }
    if (size) {
        *size += CountLineSize(count);
    }
    for (Position p = 1; p <= count; ++p) {
        const auto values = doc.FieldsAt<Record>(p);
        if (Status refused = Refusal<Record>(values, p, block); !refused.ok()) {
            return refused;
        }
        if (writer) {
            writer->WriteRecordOf(values);
        }
        if (size) {
            *size += RecordSize(values);
        }
    }
    return Status::Ok();
}

// Why a file of `size` bytes is not written; Ok when it may be.
Status SizeRefusal(std::uint64_t size, std::uint64_t limit) {
    if (size <= limit) {
        return Status::Ok();
    }
    return Status::Error("its text would take more than " + std::to_string(kMaxFileBytes >> 20) +
                         " MB, the most a federation file may hold (Open reads no larger "
                         "file); remove some of it and save again");
}

// Writes the document, or with no writer only checks that it can be;
// `size`, when given, receives the bytes the file takes.
Status WriteDocument(const FederationDocument& doc, FieldWriter* writer,
                     std::uint64_t* size = nullptr) {
    if (writer) {
        // About what the file takes: what the fields took when read or
        // typed, in the file or with their lengths, each close to the
        // quotes and comma it gets.
        writer->Reserve(doc.FieldBytes() + 64);
    }
    if (size) {
        *size = 0;
    }
    Status status = WriteBlock<FederationRecord>(writer, doc, "Federation record", size);
    if (status.ok()) {
        status = WriteBlock<WrestlerRecord>(writer, doc, "Wrestler", size);
    }
    if (status.ok()) {
        status = WriteBlock<TitleRecord>(writer, doc, "Title", size);
    }
    return status;
}

// A file an editor saved as UTF-8 (it starts with the byte-order mark) as
// the 8-bit text federation files hold: converted when every character has
// a place in the set, else the reason it is not read.
Status FromUtf8(SharedText& text) {
    const std::string_view bytes = text->View();
    if (bytes.substr(0, kUtf8Mark.size()) != kUtf8Mark) {
        return Status::Ok();
    }
    const std::optional<std::string> converted = Utf8ToCp1252(bytes.substr(kUtf8Mark.size()));
    if (!converted) {
        return Status::Error(
            "it is UTF-8 text (it starts with a UTF-8 byte-order mark) holding characters that "
            "Windows-1252, the character set of federation files, cannot hold; keep only "
            "characters Windows-1252 has and save it as Windows-1252 (ANSI) text");
    }
    auto eightBit = std::make_shared<FileBytes>();
    eightBit->resize(converted->size());
    std::copy(converted->begin(), converted->end(), eightBit->data());
    text = std::move(eightBit);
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
            table.AddReadRow(reader_.Offset());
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
            }
        }
        return Status::Ok();
    }

  private:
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
    std::uint64_t size = 0;
    Status status = WriteDocument(doc, nullptr, &size);
    return status.ok() ? SizeRefusal(size, limit) : status;
}

Status FormatFederationFile(const FederationDocument& doc, std::string& bytes) {
    FieldWriter writer;
    Status status = WriteDocument(doc, &writer);
    if (status.ok()) {
        bytes = writer.TakeBuffer();
    }
    return status;
}

Status SaveFederationFile(const FederationDocument& doc, const std::string& path,
                          FileVersion* written, std::uint64_t limit) {
    FieldWriter writer;
    writer.Open(path);
    Status status = WriteDocument(doc, &writer);
    if (status.ok()) {
        status = SizeRefusal(writer.Buffer().size(), limit);
    }
    return status.ok() ? writer.Close(written) : status;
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

Status ParseFederationFile(FederationDocument& doc, std::string_view bytes) {
    try {
        auto text = std::make_shared<FileBytes>();
        text->resize(bytes.size());
        std::copy(bytes.begin(), bytes.end(), text->data());
        FederationTables tables;
        Status status = ReadTables(std::move(text), tables);
        return status.ok() ? doc.ReplaceTables(std::move(tables)) : status;
    } catch (const std::bad_alloc&) {
        return Status::Error(kNoMemory);
    }
}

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
