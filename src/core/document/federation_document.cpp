/*
 * Keeps the federation, wrestler and title tables in memory and turns positions counted from 1
 * into table rows. Reads and writes of a single record check their position through RowOf, and
 * appends ask CheckRoom first. Wrestlers and titles share one set of templates; each has a vector
 * of ids running parallel to its table, so row i of the table and element i of the vector must
 * always describe the same record. Adding, removing, resetting and replacing change both together,
 * while overwriting a record leaves its id alone. Federation records have no ids, and the last one
 * is the current one.
 */
#include "core/document/federation_document.h"

#include <algorithm>
#include <stdexcept>

namespace tarrowby {

// With 3 rows, position 3 gives row 2, while 0 and 4 throw; an empty table throws for every
// position. The test against 1 must stay: 0 would pass the size test and wrap to a huge index.
size_t RowOf(size_t size, Position p, const char* what) {
    if (p < 1 || static_cast<size_t>(p) > size) {
        throw std::out_of_range(std::string("no ") + what + " at position " + std::to_string(p));
    }
    return IndexOfPosition(p);
}

namespace {

// Asks about one record more, so a table already holding kMaxCount is refused and one holding
// kMaxCount - 1 is not.
Status CheckRoom(size_t size, const char* what) {
    if (size >= static_cast<size_t>(kMaxCount)) {
        return Status::Error(std::string("the federation already holds ") +
                             std::to_string(kMaxCount) + " " + what + ", the most it can hold");
    }
    return Status::Ok();
}

// How messages name one record of a kind, and many.
template <class Record>
struct Noun;
// Only the roster kinds have a Noun, so a template here that uses it does not compile for
// FederationRecord.
template <>
struct Noun<WrestlerRecord> {
    static constexpr const char* kOne = "wrestler";
    static constexpr const char* kMany = "wrestlers";
};
template <>
struct Noun<TitleRecord> {
    static constexpr const char* kOne = "title";
    static constexpr const char* kMany = "titles";
};

template <class Record>
std::vector<Record> AllOf(const RecordTable<Record>& table) {
    std::vector<Record> records;
    records.reserve(table.Size());
    for (size_t row = 0; row < table.Size(); ++row) {
        records.push_back(table.Get(row));
    }
    return records;
}

}  // namespace

FederationDocument::FederationDocument() {
    ResetDocument();
}

// lastId_ keeps counting across a reset, so an id handed out before it never matches a record
// added later.
void FederationDocument::ResetDocument() {
    feds_ = RecordTable<FederationRecord>({FederationRecord{}});
    wrestlers_ = {};
    titles_ = {};
    wrestlerIds_ = {};
    titleIds_ = {};
}

const FederationRecord FederationDocument::Fed(Position p) const {
    return feds_.Get(RowOf(feds_.Size(), p, "federation"));
}
size_t FederationDocument::FieldBytes() const {
    size_t bytes = feds_.EditBytes() + wrestlers_.EditBytes() + titles_.EditBytes();
    // The tables read from one file share its text.
    const FileBytes* counted = nullptr;
    for (const SharedText* text : {&feds_.Text(), &wrestlers_.Text(), &titles_.Text()}) {
        // Compares addresses, not contents: three tables sharing one 1,000-byte text add 1,000
        // bytes, not 3,000. A table without a text is skipped.
        if (*text && text->get() != counted) {
            bytes += (*text)->size();
            counted = text->get();
        }
    }
    return bytes;
}

std::vector<FederationRecord> FederationDocument::Feds() const {
    return AllOf(feds_);
}
std::vector<WrestlerRecord> FederationDocument::Wrestlers() const {
    return AllOf(wrestlers_);
}
std::vector<TitleRecord> FederationDocument::Titles() const {
    return AllOf(titles_);
}

void FederationDocument::SetFed(Position p, FederationRecord record) {
    feds_.Set(RowOf(feds_.Size(), p, "federation"), record);
}

std::optional<FederationRecord> FederationDocument::CurrentFed() const {
    // Without this test, Size() - 1 would wrap round on an empty table.
    if (feds_.Size() == 0) {
        return std::nullopt;
    }
    return feds_.Get(feds_.Size() - 1);
}

std::string FederationDocument::FederationCaption() const {
    if (feds_.Size() == 0) {
        return {};
    }
    const size_t last = feds_.Size() - 1;
    // Reads just the two fields instead of making the whole record: "North Ring" and "NR" give
    // "North Ring (NR)".
    std::string caption(feds_.Field(last, FieldIndex(&FederationRecord::Name)));
    caption += " (";
    caption += feds_.Field(last, FieldIndex(&FederationRecord::Initials));
    caption += ")";
    return caption;
}

Status FederationDocument::AddFed(FederationRecord record) {
    Status room = CheckRoom(feds_.Size(), "federation records");
    if (room.ok()) {
        feds_.Append(record);
    }
    return room;
}

// These specializations must stand before the templates below that use them. The const IdsOf in
// the header also ends up here.
template <>
std::vector<RecordId>& FederationDocument::IdsOf<WrestlerRecord>() {
    return wrestlerIds_;
}
template <>
std::vector<RecordId>& FederationDocument::IdsOf<TitleRecord>() {
    return titleIds_;
}

template <class Record>
const Record FederationDocument::Get(Position p) const {
    const RecordTable<Record>& table = TableOf<Record>();
    return table.Get(RowOf(table.Size(), p, Noun<Record>::kOne));
}

template <class Record>
RecordId FederationDocument::IdAt(Position p) const {
    const std::vector<RecordId>& ids = IdsOf<Record>();
    return ids[RowOf(ids.size(), p, Noun<Record>::kOne)];
}

template <class Record>
std::optional<Position> FederationDocument::Find(RecordId id) const {
    const std::vector<RecordId>& ids = IdsOf<Record>();
    // A linear search, since positions shift and ids do not: with ids 4, 7, 9, id 9 is at position
    // 3, and at 2 once position 2 is removed.
    auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) {
        return std::nullopt;
    }
    return PositionOfIndex(static_cast<size_t>(found - ids.begin()));
}

template <class Record>
std::optional<Position> FederationDocument::FindByName(std::string_view name) const {
    // The name is the first field of every roster record.
    const RecordTable<Record>& table = TableOf<Record>();
    // Names need not be unique, as Add does not compare them; the lowest position wins.
    for (size_t row = 0; row < table.Size(); ++row) {
        if (table.Field(row, 0) == name) {
            return PositionOfIndex(row);
        }
    }
    return std::nullopt;
}

template <class Record>
Status FederationDocument::RoomFor() const {
    return CheckRoom(TableOf<Record>().Size(), Noun<Record>::kMany);
}

template <class Record>
Status FederationDocument::Add(Record record) {
    Status room = RoomFor<Record>();
    if (room.ok()) {
        std::vector<RecordId>& ids = IdsOf<Record>();
        // Takes the memory for the id before the table grows. Otherwise a failed allocation in
        // push_back would leave a record without an id.
        ids.reserve(ids.size() + 1);
        TableOf<Record>().Append(record);
        ids.push_back(NextId());
    }
    return room;
}

template <class Record>
void FederationDocument::Set(Position p, Record record) {
    RecordTable<Record>& table = TableOf<Record>();
    table.Set(RowOf(table.Size(), p, Noun<Record>::kOne), record);
}

template <class Record>
void FederationDocument::RemoveAt(Position p) {
    RecordTable<Record>& table = TableOf<Record>();
    std::vector<RecordId>& ids = IdsOf<Record>();
    // Checked before either container changes, so a bad position throws with both intact.
    const size_t row = RowOf(table.Size(), p, Noun<Record>::kOne);
    table.Remove(row);
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(row));
}

// The roster kinds.
#define TARROWBY_ROSTER_KIND(Record)                                                          \
    template const Record FederationDocument::Get<Record>(Position) const;                    \
    template RecordId FederationDocument::IdAt<Record>(Position) const;                       \
    template std::optional<Position> FederationDocument::Find<Record>(RecordId) const;        \
    template std::optional<Position> FederationDocument::FindByName<Record>(std::string_view) \
        const;                                                                                \
    template Status FederationDocument::RoomFor<Record>() const;                              \
    template Status FederationDocument::Add<Record>(Record);                                  \
    template void FederationDocument::Set<Record>(Position, Record);                          \
    template void FederationDocument::RemoveAt<Record>(Position);
// The template bodies are in this file, so other files can link only to the kinds instantiated
// here. A new roster kind needs a line here, a Noun, and its own TableOf and IdsOf.
TARROWBY_ROSTER_KIND(WrestlerRecord)
TARROWBY_ROSTER_KIND(TitleRecord)
#undef TARROWBY_ROSTER_KIND

std::vector<RecordId> FederationDocument::FreshIds(size_t count) {
    std::vector<RecordId> ids(count);
    // Ids rise in row order: with lastId_ at 5, three rows get 6, 7 and 8.
    for (RecordId& id : ids) {
        id = NextId();
    }
    return ids;
}

Status FederationDocument::ReplaceTables(FederationTables tables) {
    const size_t limit = static_cast<size_t>(kMaxCount);
    // Here the sizes are final, so exactly kMaxCount records are accepted, unlike in CheckRoom.
    if (tables.feds.Size() > limit || tables.wrestlers.Size() > limit ||
        tables.titles.Size() > limit) {
        return Status::Error("a table holds more than " + std::to_string(kMaxCount) + " records");
    }
    // Both id vectors are allocated before any member changes, so running out of memory here
    // leaves the document's records as they were.
    std::vector<RecordId> wrestlerIds = FreshIds(tables.wrestlers.Size());
    std::vector<RecordId> titleIds = FreshIds(tables.titles.Size());
    // Nothing below can fail, so the document is never left half replaced.
    wrestlerIds_ = std::move(wrestlerIds);
    titleIds_ = std::move(titleIds);
    feds_ = std::move(tables.feds);
    wrestlers_ = std::move(tables.wrestlers);
    titles_ = std::move(tables.titles);
    return Status::Ok();
}

}  // namespace tarrowby
