#include "core/document/federation_file.h"

#include <array>
#include <vector>

#include "core/document/field_io.h"
#include "core/platform/cp1252.h"

namespace tarrowby {
namespace {

template <class Record, size_t N>
Status CheckNoQuotes(const std::vector<Record>& table,
                     const std::array<FieldDef<Record>, N>& fields, const char* block) {
    for (size_t i = 0; i < table.size(); ++i) {
        for (const FieldDef<Record>& field : fields) {
            if ((table[i].*field.member).find('"') != std::string::npos) {
                const std::string& name = table[i].*fields[0].member;
                return Status::Error(std::string(block) + " " + std::to_string(i + 1) + " (" +
                                     Cp1252ToUtf8(name) + "), field " + field.name +
                                     ", holds a double quote, which a federation file cannot "
                                     "store; remove it and save again");
            }
        }
    }
    return Status::Ok();
}

template <class Record, size_t N>
void WriteBlock(FieldWriter& writer, const std::vector<Record>& table,
                const std::array<FieldDef<Record>, N>& fields) {
    writer.WriteCount(static_cast<int>(table.size()));
    std::array<std::string_view, N> values;
    for (const Record& record : table) {
        for (size_t f = 0; f < N; ++f) {
            values[f] = record.*fields[f].member;
        }
        writer.WriteRecordOf(values);
    }
}

template <class Record, size_t N>
size_t ByteSize(const std::vector<Record>& table, const std::array<FieldDef<Record>, N>& fields) {
    size_t bytes = 8;
    for (const Record& record : table) {
        for (const FieldDef<Record>& field : fields) {
            bytes += (record.*field.member).size() + 3;
        }
        bytes += 1;
    }
    return bytes;
}

class Parser {
  public:
    // Reads from a reader already opened on the file's bytes.
    Parser(FieldReader& reader, std::string name) : reader_(reader), name_(std::move(name)) {}

    template <class Record, size_t N>
    Status ReadBlock(std::vector<Record>& table, const std::array<FieldDef<Record>, N>& fields,
                     const char* block, const char* what) {
        std::string_view item;
        const size_t line = reader_.Offset();
        if (reader_.ReadItem(item) != FieldError::None) {
            return Status::Error(Where(line) + "the file ends where the " + std::string(block) +
                                 " count should be");
        }
        int count = 0;
        if (!ParseCount(item, count)) {
            return Status::Error(Where(line) + "the " + std::string(block) + " count is \"" +
                                 Cp1252ToUtf8(item) + "\", not a whole number from 0 to " +
                                 std::to_string(kMaxCount));
        }
        // Records start out empty, not with a new record's values: every
        // field is read from the file anyway.
        Record blank;
        for (const FieldDef<Record>& field : fields) {
            (blank.*field.member).clear();
        }
        table.assign(static_cast<size_t>(count), blank);
        for (int i = 0; i < count; ++i) {
            for (const FieldDef<Record>& field : fields) {
                const size_t at = reader_.Offset();
                if (reader_.ReadItem(item) != FieldError::None) {
                    return Status::Error(Where(at) + "the file ends inside " + what + " " +
                                         std::to_string(i + 1) + " of " + std::to_string(count) +
                                         " (field " + field.name + " is missing)");
                }
                if (item.find('"') != std::string_view::npos) {
                    return Status::Error(Where(at) + std::string(what) + " " +
                                         std::to_string(i + 1) + ", field " + field.name +
                                         ", holds a stray double quote");
                }
                (table[static_cast<size_t>(i)].*field.member).assign(item);
            }
        }
        return Status::Ok();
    }

  private:
    std::string Where(size_t offset) const {
        return name_ + ", line " + std::to_string(reader_.LineAt(offset)) + ": ";
    }

    FieldReader& reader_;
    std::string name_;
};

Status WriteDocument(const FederationDocument& doc, FieldWriter& writer) {
    Status status = CheckNoQuotes(doc.Feds(), kFederationFields, "Federation record");
    if (status.ok()) {
        status = CheckNoQuotes(doc.Wrestlers(), kWrestlerFields, "Wrestler");
    }
    if (status.ok()) {
        status = CheckNoQuotes(doc.Titles(), kTitleFields, "Title");
    }
    if (!status.ok()) {
        return status;
    }
    writer.Reserve(ByteSize(doc.Feds(), kFederationFields) +
                   ByteSize(doc.Wrestlers(), kWrestlerFields) +
                   ByteSize(doc.Titles(), kTitleFields));
    WriteBlock(writer, doc.Feds(), kFederationFields);
    WriteBlock(writer, doc.Wrestlers(), kWrestlerFields);
    WriteBlock(writer, doc.Titles(), kTitleFields);
    return Status::Ok();
}

}  // namespace

Status FormatFederationFile(const FederationDocument& doc, std::string& bytes) {
    FieldWriter writer;
    Status status = WriteDocument(doc, writer);
    if (status.ok()) {
        bytes = writer.Buffer();
    }
    return status;
}

Status SaveFederationFile(const FederationDocument& doc, const std::string& path) {
    FieldWriter writer;
    writer.Open(path);
    Status status = WriteDocument(doc, writer);
    return status.ok() ? writer.Close() : status;
}

namespace {

// Reads the three blocks from `reader`.
Status ReadTables(FieldReader& reader, const std::string& name, FederationTables& tables) {
    if (reader.AtEnd()) {
        return Status::Error(name + " is empty");
    }
    Parser parser(reader, name);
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

Status ParseFederationFile(FederationDocument& doc, std::string bytes, const std::string& name) {
    FieldReader reader;
    reader.OpenBuffer(std::move(bytes));
    FederationTables tables;
    Status status = ReadTables(reader, name, tables);
    return status.ok() ? doc.ReplaceTables(std::move(tables)) : status;
}

Status ReadFederationFile(const std::string& path, FederationTables& tables) {
    FieldReader reader;
    std::string reason;
    if (reader.Open(path, &reason) != FieldError::None) {
        return Status::Error("cannot open " + path + ": " + reason);
    }
    FederationTables read;
    Status status = ReadTables(reader, path, read);
    if (status.ok()) {
        tables = std::move(read);
    }
    return status;
}

Status LoadFederationFile(FederationDocument& doc, const std::string& path) {
    FederationTables tables;
    Status status = ReadFederationFile(path, tables);
    if (status.ok()) {
        status = doc.ReplaceTables(std::move(tables));
    }
    if (status.ok()) {
        doc.FedPath = path;
        doc.Modified = false;
    }
    return status;
}

}  // namespace tarrowby
