#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/records.h"
#include "core/platform/file_system.h"

namespace tarrowby {

// The bytes of the file a document was read from, shared by its tables and
// by every copy of it, and never changed.
using SharedText = std::shared_ptr<const FileBytes>;

// One table's records, in four bytes a record. A record read from a file
// keeps only where it starts in the file's text: its fields are read again
// from there when asked, as the reader read them the first time. A record
// changed since, or added since, keeps its fields' bytes in the table's own
// edits instead. So reading a file makes no string per field, and a change
// costs only the bytes of the record it changes.
//
// Rows count from 0; callers check them. A view a table gives is valid
// until the table changes.
template <class Record>
class RecordTable {
  public:
    static constexpr size_t kFields = FieldsOf<Record>().size();
    using Values = std::array<std::string_view, kFields>;

    RecordTable() = default;
    // A table of these records (for tests and tools).
    explicit RecordTable(const std::vector<Record>& records);

    size_t Size() const { return rows_.size(); }
    // The text the rows read from refer into (none for a table never read
    // from a file), and the bytes the table's own storage holds.
    const SharedText& Text() const { return text_; }
    size_t EditBytes() const { return edits_.size(); }

    // Field `field` (its index in the record's field list) of row `row`.
    std::string_view Field(size_t row, size_t field) const;
    // Every field of the row, in list order.
    Values Fields(size_t row) const;
    // The whole record, made from its fields.
    Record Get(size_t row) const;

    // Gives the row these values; a row whose values all stay keeps its
    // bytes where they are. A row is never left half changed: when memory
    // runs out, the table is as it was.
    void Set(size_t row, const Record& record);
    void Append(const Record& record);
    void Remove(size_t row);

    // Reading a file: the text the rows read next refer into and room for
    // `rows` rows, then the offset in that text at which each row's first
    // field is read.
    void StartReading(SharedText text, size_t rows);
    void AddReadRow(size_t offset) { rows_.push_back(static_cast<Ref>(offset)); }
    // The row read last is in the file exactly as Save writes it: each
    // field in double quotes, commas between, CR LF after the last and no
    // line feed inside.
    void MarkReadInSaveForm() { rows_.back() |= kSaveForm; }

    // The bytes in the file of the rows from `row` on that were read in the
    // form Save writes and have not changed since, as long as they follow
    // one another there: what Save copies as it stands. Empty when row `row`
    // is not such a row; `rows` receives how many rows the bytes hold.
    std::string_view UnchangedRun(size_t row, size_t& rows) const;

  private:
    // A row: the offset of its text in the file's, with kSaveForm set when
    // it is there in the form Save writes; or with kEdited set, its offset
    // in edits_, which holds each of its fields as a length (4 bytes) and
    // the field's bytes.
    using Ref = std::uint32_t;
    static constexpr Ref kEdited = Ref{1} << 31;
    static constexpr Ref kSaveForm = Ref{1} << 30;
    static constexpr Ref kOffset = kSaveForm - 1;
    static_assert(kMaxFileBytes < kSaveForm);

    // Appends the record's fields to edits_.
    Ref Store(const Record& record);
    // The size in edits_ of the row at `ref`, when it is there.
    size_t StoredSize(Ref ref) const;
    // Once most of edits_ is rows no longer held, it is written afresh
    // with only the held ones.
    void CompactIfWasteful();

    SharedText text_;
    std::vector<Ref> rows_;
    std::string edits_;
    size_t dead_ = 0;  // bytes of edits_ no row refers to
};

extern template class RecordTable<FederationRecord>;
extern template class RecordTable<WrestlerRecord>;
extern template class RecordTable<TitleRecord>;

}  // namespace tarrowby
