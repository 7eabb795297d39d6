/*
 * Keeps each row as one 32-bit reference and resolves it on demand, either by reading items again
 * from the shared file text or by walking length-prefixed fields in edits_. StartReading drops the
 * old rows and sets the text that the offsets added next refer to. Later changes go through Store,
 * which only appends, so replaced and removed rows leave dead bytes behind. CompactIfWasteful
 * squeezes those out and rewrites the references, which is why Set and Remove call it last.
 */
#include "core/document/record_table.h"

#include <cstring>
#include <new>

#include "core/document/field_io.h"

namespace tarrowby {
namespace {

constexpr size_t kLengthBytes = sizeof(std::uint32_t);

// Rewriting the edits costs a pass over them, so it waits until at least
// this much is waste.
constexpr size_t kLeastWaste = 64 * 1024;

// Copied with memcpy because a length follows field bytes of any size and so may sit at an
// unaligned address.
std::uint32_t LengthAt(const char* at) {
    std::uint32_t length = 0;
    std::memcpy(&length, at, kLengthBytes);
    return length;
}

}  // namespace

template <class Record>
RecordTable<Record>::RecordTable(const std::vector<Record>& records) {
    rows_.reserve(records.size());
    for (const Record& record : records) {
        Append(record);
    }
}

template <class Record>
std::string_view RecordTable<Record>::Field(size_t row, size_t field) const {
    const Ref ref = rows_[row];
    if (ref & kEdited) {
        const char* at = edits_.data() + (ref & ~kEdited);
        // Each field is reached by stepping over those before it: with "ab" first, the second
        // length is at byte 6 of the row and its text at byte 10.
        for (size_t f = 0; f < field; ++f) {
            at += kLengthBytes + LengthAt(at);
        }
        return {at + kLengthBytes, LengthAt(at)};
    }
    // The mask drops kSaveForm, which is not part of the offset.
    FieldReader reader(text_->View(), ref & kOffset);
    std::string_view item;
    for (size_t f = 0; f <= field; ++f) {
        (void)reader.ReadItem(item);  // read whole once already
    }
    return item;
}

template <class Record>
typename RecordTable<Record>::Values RecordTable<Record>::Fields(size_t row) const {
    Values values;
    const Ref ref = rows_[row];
    if (ref & kEdited) {
        const char* at = edits_.data() + (ref & ~kEdited);
        for (std::string_view& value : values) {
            value = {at + kLengthBytes, LengthAt(at)};
            at += kLengthBytes + value.size();
        }
        return values;
    }
    FieldReader reader(text_->View(), ref & kOffset);
    for (std::string_view& value : values) {
        (void)reader.ReadItem(value);  // read whole once already
    }
    return values;
}

template <class Record>
std::string_view RecordTable<Record>::UnchangedRun(size_t row, size_t& rows) const {
    rows = 0;
    // Testing both bits at once leaves out edited rows as well as rows read in another form.
    if (row >= rows_.size() || (rows_[row] & (kEdited | kSaveForm)) != kSaveForm) {
        return {};
    }
    const std::string_view text = text_->View();
    const size_t start = rows_[row] & kOffset;
    // Starting end at start lets the first row pass the test below. With rows at 0, 40 and 95
    // whose lines take 40 and 50 bytes, the run stops at the third row, since 95 is not 90, and
    // holds two rows.
    size_t end = start;
    for (; row < rows_.size() && (rows_[row] & (kEdited | kSaveForm)) == kSaveForm; ++row) {
        const size_t at = rows_[row] & kOffset;
        if (at != end) {
            break;  // a row removed in between, or another moved here
        }
        // The row ends with the first line feed: none is inside it.
        end = text.find('\n', at) + 1;
        ++rows;
    }
    return text.substr(start, end - start);
}

template <class Record>
Record RecordTable<Record>::Get(size_t row) const {
    Record record;
    // The views are copied into the record's own strings, so the result stays valid after the
    // table changes.
    const Values values = Fields(row);
    const auto& fields = FieldsOf<Record>();
    for (size_t f = 0; f < kFields; ++f) {
        (record.*fields[f].member).assign(values[f]);
    }
    return record;
}

template <class Record>
typename RecordTable<Record>::Ref RecordTable<Record>::Store(const Record& record) {
    const size_t at = edits_.size();
    size_t size = 0;
    for (const auto& field : FieldsOf<Record>()) {
        size += kLengthBytes + (record.*field.member).size();
    }
    // An offset shares its 32 bits with kEdited, so the end of the new row must stay below that
    // bit.
    if (at + size >= kEdited) {
        throw std::bad_alloc();  // two gigabytes of typing in one table
    }
    edits_.reserve(at + size);  // the only step that can fail
    for (const auto& field : FieldsOf<Record>()) {
        const std::string& value = record.*field.member;
        const auto length = static_cast<std::uint32_t>(value.size());
        edits_.append(reinterpret_cast<const char*>(&length), kLengthBytes);
        edits_.append(value);
    }
    return static_cast<Ref>(at) | kEdited;
}

template <class Record>
size_t RecordTable<Record>::StoredSize(Ref ref) const {
    // A row still in the file's text takes no room in edits_, so replacing or removing it adds no
    // waste.
    if (!(ref & kEdited)) {
        return 0;
    }
    const char* start = edits_.data() + (ref & ~kEdited);
    const char* at = start;
    for (size_t f = 0; f < kFields; ++f) {
        at += kLengthBytes + LengthAt(at);
    }
    return static_cast<size_t>(at - start);
}

template <class Record>
void RecordTable<Record>::CompactIfWasteful() {
    // Both tests must pass: 70,000 dead bytes out of 200,000 are left alone, while 100,000 out of
    // 200,000 are dropped.
    if (dead_ < kLeastWaste || dead_ < edits_.size() / 2) {
        return;
    }
    std::string held;
    try {
        // Room for all the held rows is taken up front, so the loop below cannot run out of memory
        // with only some references rewritten.
        held.reserve(edits_.size() - dead_);
    } catch (const std::bad_alloc&) {
        return;  // the waste stays until there is room to drop it
    }
    for (Ref& ref : rows_) {
        if (ref & kEdited) {
            // The size and old offset are taken before ref is overwritten; both refer to edits_,
            // which stays as it is until the loop is done.
            const size_t size = StoredSize(ref);
            const size_t at = ref & ~kEdited;
            ref = static_cast<Ref>(held.size()) | kEdited;
            held.append(edits_, at, size);
        }
    }
    edits_ = std::move(held);
    dead_ = 0;
}

template <class Record>
void RecordTable<Record>::Set(size_t row, const Record& record) {
    const Values now = Fields(row);
    const auto& fields = FieldsOf<Record>();
    bool same = true;
    for (size_t f = 0; f < kFields && same; ++f) {
        same = record.*fields[f].member == now[f];
    }
    if (same) {
        return;
    }
    // The new values are stored before the row changes, so running out of
    // memory leaves it as it was.
    const Ref stored = Store(record);
    // The old row is measured while its reference is still in place. References are offsets, so
    // they still hold if Store moved the buffer.
    dead_ += StoredSize(rows_[row]);
    rows_[row] = stored;
    CompactIfWasteful();
}

template <class Record>
void RecordTable<Record>::Append(const Record& record) {
    // The row's slot comes first: if it cannot be made, nothing has been added to edits_, and if
    // Store fails, the slot is simply taken back.
    rows_.emplace_back();
    try {
        rows_.back() = Store(record);
    } catch (...) {
        rows_.pop_back();
        throw;
    }
}

template <class Record>
void RecordTable<Record>::Remove(size_t row) {
    // Counted before the erase, which loses the reference and moves later rows down by one.
    dead_ += StoredSize(rows_[row]);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    CompactIfWasteful();
}

template <class Record>
void RecordTable<Record>::StartReading(SharedText text, size_t rows) {
    text_ = std::move(text);
    rows_.clear();
    rows_.reserve(rows);
    edits_.clear();
    dead_ = 0;
}

// The member bodies are in this source file, so each record type needs a line here to match its
// extern declaration in the header.
template class RecordTable<FederationRecord>;
template class RecordTable<WrestlerRecord>;
template class RecordTable<TitleRecord>;

}  // namespace tarrowby
