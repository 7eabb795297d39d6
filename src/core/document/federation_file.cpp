#include "core/document/federation_file.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "core/document/field_io.h"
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

// Writes the records of one kind, when given a writer, in one reading of
// each record; or says why one of them cannot be written.
template <class Record>
Status WriteBlock(FieldWriter* writer, const FederationDocument& doc, const char* block) {
    const int count = doc.Count<Record>();
    if (writer) {
        writer->WriteCount(count);
    }
    for (Position p = 1; p <= count; ++p) {
        const auto values = doc.FieldsAt<Record>(p);
        if (Status refused = Refusal<Record>(values, p, block); !refused.ok()) {
            return refused;
        }
        if (writer) {
            writer->WriteRecordOf(values);
        }
    }
    return Status::Ok();
}

// Writes the document, or with no writer only checks that it can be.
Status WriteDocument(const FederationDocument& doc, FieldWriter* writer) {
    if (writer) {
        // About what the file takes: what the fields took when read or
        // typed, in the file or with their lengths, each close to the
        // quotes and comma it gets.
        writer->Reserve(doc.FieldBytes() + 64);
    }
    Status status = WriteBlock<FederationRecord>(writer, doc, "Federation record");
    if (status.ok()) {
        status = WriteBlock<WrestlerRecord>(writer, doc, "Wrestler");
    }
    if (status.ok()) {
        status = WriteBlock<TitleRecord>(writer, doc, "Title");
    }
    return status;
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

Status CheckFederationFields(const FederationDocument& doc) {
    return WriteDocument(doc, nullptr);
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
                          FileStamp* written) {
    FieldWriter writer;
    writer.Open(path);
    Status status = WriteDocument(doc, &writer);
    return status.ok() ? writer.Close(written) : status;
}

namespace {

// Reads the three blocks from the file's text.
Status ReadTables(SharedText text, FederationTables& tables) {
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

Status ReadFederationFile(const std::string& path, FederationTables& tables, FileStamp* stamp) {
    try {
        auto text = std::make_shared<FileBytes>();
        ReadResult read = ReadWholeFile(path, *text);
        if (!read.ok()) {
            return Status::Error(read.reason);
        }
        if (stamp) {
            *stamp = read.stamp;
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

Status LoadFederationFile(FederationDocument& doc, const std::string& path, FileStamp* stamp,
                          const std::function<void()>& replacing) {
    FederationTables tables;
    Status status = ReadFederationFile(path, tables, stamp);
    if (!status.ok()) {
        return status;
    }
    if (replacing) {
        replacing();
    }
    return doc.ReplaceTables(std::move(tables));
}

}  // namespace tarrowby
