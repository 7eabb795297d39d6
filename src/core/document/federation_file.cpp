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

template <class Record, size_t N>
Status CheckNoQuotes(const FederationDocument& doc, const std::array<FieldDef<Record>, N>& fields,
                     const char* block) {
    for (Position p = 1; p <= doc.Count<Record>(); ++p) {
        for (const FieldDef<Record>& field : fields) {
            if (doc.Field(p, field.member).find('"') != std::string_view::npos) {
                return Status::Error(std::string(block) + " " + std::to_string(p) + " (" +
                                     Quoted(doc.Field(p, fields[0].member)) + "), field " +
                                     field.name +
                                     ", holds a double quote, which a federation file cannot "
                                     "store; remove it and save again");
            }
        }
    }
    return Status::Ok();
}

template <class Record, size_t N>
void WriteBlock(FieldWriter& writer, const FederationDocument& doc,
                const std::array<FieldDef<Record>, N>& fields) {
    const int count = doc.Count<Record>();
    writer.WriteCount(count);
    std::array<std::string_view, N> values;
    for (Position p = 1; p <= count; ++p) {
        for (size_t f = 0; f < N; ++f) {
            values[f] = doc.Field(p, fields[f].member);
        }
        writer.WriteRecordOf(values);
    }
}

template <class Record, size_t N>
size_t ByteSize(const FederationDocument& doc, const std::array<FieldDef<Record>, N>& fields) {
    size_t bytes = 8;
    for (Position p = 1; p <= doc.Count<Record>(); ++p) {
        for (const FieldDef<Record>& field : fields) {
            bytes += doc.Field(p, field.member).size() + 3;
        }
        bytes += 1;
    }
    return bytes;
}

class Parser {
  public:
    // Reads from a reader already opened on the file's bytes.
    explicit Parser(FieldReader& reader) : reader_(reader) {}

    template <class Record, size_t N>
    Status ReadBlock(std::vector<Record>& table, const std::array<FieldDef<Record>, N>& fields,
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
        // Records start out empty, not with a new record's values: every
        // field is read from the file anyway.
        Record blank;
        for (const FieldDef<Record>& field : fields) {
            (blank.*field.member).clear();
        }
        // Records are made as they are read: a short file that claims many
        // records costs no more than its bytes. Every field takes a byte at
        // least, so no more records than that can follow.
        table.clear();
        table.reserve(std::min(static_cast<size_t>(count), reader_.Remaining() / N + 1));
        for (int i = 0; i < count; ++i) {
            Record& record = table.emplace_back(blank);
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
                (record.*field.member).assign(item);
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

    FieldReader& reader_;
};

Status WriteDocument(const FederationDocument& doc, FieldWriter& writer) {
    if (Status status = CheckFederationFields(doc); !status.ok()) {
        return status;
    }
    writer.Reserve(ByteSize(doc, kFederationFields) + ByteSize(doc, kWrestlerFields) +
                   ByteSize(doc, kTitleFields));
    WriteBlock(writer, doc, kFederationFields);
    WriteBlock(writer, doc, kWrestlerFields);
    WriteBlock(writer, doc, kTitleFields);
    return Status::Ok();
}

}  // namespace

Status CheckFederationFields(const FederationDocument& doc) {
    Status status = CheckNoQuotes(doc, kFederationFields, "Federation record");
    if (status.ok()) {
        status = CheckNoQuotes(doc, kWrestlerFields, "Wrestler");
    }
    if (status.ok()) {
        status = CheckNoQuotes(doc, kTitleFields, "Title");
    }
    return status;
}

Status FormatFederationFile(const FederationDocument& doc, std::string& bytes) {
    FieldWriter writer;
    Status status = WriteDocument(doc, writer);
    if (status.ok()) {
        bytes = writer.Buffer();
    }
    return status;
}

Status SaveFederationFile(const FederationDocument& doc, const std::string& path,
                          FileStamp* written) {
    FieldWriter writer;
    writer.Open(path);
    Status status = WriteDocument(doc, writer);
    return status.ok() ? writer.Close(written) : status;
}

namespace {

// Reads the three blocks from `reader`.
Status ReadTables(FieldReader& reader, FederationTables& tables) {
    if (reader.AtEnd()) {
        return Status::Error("the file is empty");
    }
    Parser parser(reader);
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

Status ParseFederationFile(FederationDocument& doc, std::string bytes) {
    try {
        FieldReader reader;
        reader.OpenBuffer(std::move(bytes));
        FederationTables tables;
        Status status = ReadTables(reader, tables);
        return status.ok() ? doc.ReplaceTables(std::move(tables)) : status;
    } catch (const std::bad_alloc&) {
        return Status::Error(kNoMemory);
    }
}

Status ReadFederationFile(const std::string& path, FederationTables& tables, FileStamp* stamp) {
    try {
        FieldReader reader;
        std::string reason;
        if (reader.Open(path, &reason, stamp) != FieldError::None) {
            return Status::Error(reason);
        }
        FederationTables read;
        Status status = ReadTables(reader, read);
        if (status.ok()) {
            tables = std::move(read);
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
