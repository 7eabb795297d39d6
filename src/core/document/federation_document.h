#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/document/record_kind.h"
#include "core/document/record_table.h"
#include "core/document/records.h"
#include "core/platform/status.h"

namespace tarrowby {

// A position in one of the document's tables. Positions start at 1 and run
// to the table's count, everywhere in the program; lookups that find nothing
// return an empty optional, never a position.
using Position = int;

// The index (from 0) of position p in its table's order, as Qt rows and
// sorted orders count, and back: the one place the two are converted.
constexpr size_t IndexOfPosition(Position p) {
    return static_cast<size_t>(p - 1);
}
constexpr Position PositionOfIndex(size_t index) {
    return static_cast<Position>(index + 1);
}
// The index of position p in a table of `size` rows; throws std::out_of_range
// outside 1..size, naming `what` is missing there.
size_t RowOf(size_t size, Position p, const char* what);

// The three tables of a federation file, as read before they replace a
// document's.
struct FederationTables {
    RecordTable<FederationRecord> feds;
    RecordTable<WrestlerRecord> wrestlers;
    RecordTable<TitleRecord> titles;
};
// The file holds a block of every roster kind: a kind added without its
// block does not compile (every RecordTable is of one size).
static_assert(sizeof(FederationTables) ==
              (1 + kRecordKinds) * sizeof(RecordTable<FederationRecord>));

// The one federation of a run: its settings and a table of each roster
// kind (RosterKinds: wrestlers, titles). Counts are the sizes of the
// tables, so they can never disagree with them. Every record of a roster
// kind also carries a RecordId, given when it enters the document. Records are read as values and
// changed only through the document, so how it holds them is its own affair: a document read from a
// file keeps the file's bytes and its records refer into them (see
// RecordTable).
//
// Whether the document changed since it was opened, and the file it came
// from, are not kept here: the document model keeps them, and only it.
class FederationDocument {
  public:
    FederationDocument();

    // Start-up state: one federation with the start-up values, no
    // wrestlers, no titles.
    void ResetDocument();

    int FedCount() const { return static_cast<int>(feds_.Size()); }
    int WrestlerCount() const { return Count<WrestlerRecord>(); }

    // The record at position p, a copy (const, so writing into it by
    // mistake does not compile: records change through the Set functions);
    // throws std::out_of_range outside 1..count.
    const FederationRecord Fed(Position p) const;
    const WrestlerRecord Wrestler(Position p) const { return Get<WrestlerRecord>(p); }
    const TitleRecord Title(Position p) const { return Get<TitleRecord>(p); }

    // The count of a kind of record, and one field of the record at p
    // without making the whole record (valid until the document changes;
    // throws std::out_of_range outside 1..count).
    template <class Record>
    int Count() const;
    template <class Record>
    std::string_view Field(Position p, std::string Record::*member) const {
        return FieldAt<Record>(p, FieldIndex(member));
    }
    // The same by the field's index in the record's field list, and every
    // field of the record at p at once.
    template <class Record>
    std::string_view FieldAt(Position p, size_t field) const;
    template <class Record>
    typename RecordTable<Record>::Values FieldsAt(Position p) const;
    // The table that holds them (rows count from 0), read-only.
    template <class Record>
    const RecordTable<Record>& TableOf() const;

    // The bytes the fields are held in: the file's text the document was
    // read from and what changed since (about the size of the file the
    // document saves to).
    size_t FieldBytes() const;

    // Every record, in table order (a copy, for tests and tools).
    std::vector<FederationRecord> Feds() const;
    std::vector<WrestlerRecord> Wrestlers() const;
    std::vector<TitleRecord> Titles() const;

    // Every roster kind alike (Record is one of RosterKinds): the record at
    // p, a copy; the identity of the record at p (both throw outside
    // 1..count); where the record with an identity is now, nothing once it
    // has gone; the first position whose name (the kind's name field)
    // equals `name` exactly (case included).
    template <class Record>
    const Record Get(Position p) const;
    template <class Record>
    RecordId IdAt(Position p) const;
    template <class Record>
    std::optional<Position> Find(RecordId id) const;
    template <class Record>
    std::optional<Position> FindByName(std::string_view name) const;
    // Whether one more record fits (Ok), or why not.
    template <class Record>
    Status RoomFor() const;
    // Appends a record at the last position, with a new identity; refused
    // when the table is full.
    template <class Record>
    Status Add(Record record);
    // Overwrites the record at p (throws outside 1..count); its identity
    // stays.
    template <class Record>
    void Set(Position p, Record record);
    // Removes the record at p, closing the gap; the others keep their order
    // and their identities.
    template <class Record>
    void RemoveAt(Position p);

    // The same for wrestlers, as the match and its card name them.
    RecordId WrestlerId(Position p) const { return IdAt<WrestlerRecord>(p); }
    std::optional<Position> FindWrestler(RecordId id) const { return Find<WrestlerRecord>(id); }
    std::optional<Position> FindWrestlerByName(std::string_view name) const {
        return FindByName<WrestlerRecord>(name);
    }
    void SetWrestler(Position p, WrestlerRecord record) { Set(p, std::move(record)); }

    // The current federation is the last record; nothing when FedCount is 0.
    std::optional<FederationRecord> CurrentFed() const;

    // Name + " (" + Initials + ")" of the current federation.
    std::string FederationCaption() const;

    // Appends a federation record; refused when the table is full.
    Status AddFed(FederationRecord record);
    void SetFed(Position p, FederationRecord record);

    // Replaces all three tables at once (used by loading a file); every
    // record gets a new identity. Refused, changing nothing, when a table
    // holds more than kMaxCount records.
    Status ReplaceTables(FederationTables tables);

  private:
    // A roster kind's records and their identities, row for row.
    template <class Record>
    struct Roster {
        RecordTable<Record> records;
        std::vector<RecordId> ids;
    };
    // One Roster for every kind of the list.
    template <class... Records>
    static std::tuple<Roster<Records>...> RostersOf(KindList<Records...>);
    using Rosters = decltype(RostersOf(RosterKinds{}));

    RecordId NextId() { return RecordId{++lastId_}; }
    std::vector<RecordId> FreshIds(size_t count);

    template <class Record>
    RecordTable<Record>& TableOf() {
        return const_cast<RecordTable<Record>&>(std::as_const(*this).TableOf<Record>());
    }
    template <class Record>
    std::vector<RecordId>& IdsOf() {
        return std::get<Roster<Record>>(rosters_).ids;
    }
    template <class Record>
    const std::vector<RecordId>& IdsOf() const {
        return std::get<Roster<Record>>(rosters_).ids;
    }
    // Why one more record of a table of `size` does not fit, naming the
    // records `what`; Ok when it fits.
    static Status CheckRoom(size_t size, const char* what);

    RecordTable<FederationRecord> feds_;
    Rosters rosters_;
    unsigned long long lastId_ = 0;
};

template <class Record>
typename RecordTable<Record>::Values FederationDocument::FieldsAt(Position p) const {
    const RecordTable<Record>& table = TableOf<Record>();
    return table.Fields(RowOf(table.Size(), p, "record"));
}

template <class Record>
const RecordTable<Record>& FederationDocument::TableOf() const {
    if constexpr (std::is_same_v<Record, FederationRecord>) {
        return feds_;
    } else {
        return std::get<Roster<Record>>(rosters_).records;
    }
}

template <class Record>
int FederationDocument::Count() const {
    return static_cast<int>(TableOf<Record>().Size());
}

template <class Record>
std::string_view FederationDocument::FieldAt(Position p, size_t field) const {
    const RecordTable<Record>& table = TableOf<Record>();
    const size_t row = RowOf(table.Size(), p, "record");
    if (field >= table.kFields) {
        throw std::out_of_range("no field " + std::to_string(field));
    }
    return table.Field(row, field);
}

template <class Record>
const Record FederationDocument::Get(Position p) const {
    const RecordTable<Record>& table = TableOf<Record>();
    return table.Get(RowOf(table.Size(), p, KindOf<Record>::kNoun));
}

template <class Record>
RecordId FederationDocument::IdAt(Position p) const {
    const std::vector<RecordId>& ids = IdsOf<Record>();
    return ids[RowOf(ids.size(), p, KindOf<Record>::kNoun)];
}

template <class Record>
std::optional<Position> FederationDocument::Find(RecordId id) const {
    const std::vector<RecordId>& ids = IdsOf<Record>();
    auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) {
        return std::nullopt;
    }
    return PositionOfIndex(static_cast<size_t>(found - ids.begin()));
}

template <class Record>
std::optional<Position> FederationDocument::FindByName(std::string_view name) const {
    const RecordTable<Record>& table = TableOf<Record>();
    for (size_t row = 0; row < table.Size(); ++row) {
        if (table.Field(row, Kind<Record>::kNameField) == name) {
            return PositionOfIndex(row);
        }
    }
    return std::nullopt;
}

template <class Record>
Status FederationDocument::RoomFor() const {
    return CheckRoom(TableOf<Record>().Size(), KindOf<Record>::kNouns);
}

template <class Record>
Status FederationDocument::Add(Record record) {
    Status room = RoomFor<Record>();
    if (room.ok()) {
        std::vector<RecordId>& ids = IdsOf<Record>();
        ids.reserve(ids.size() + 1);
        TableOf<Record>().Append(record);
        ids.push_back(NextId());
    }
    return room;
}

template <class Record>
void FederationDocument::Set(Position p, Record record) {
    RecordTable<Record>& table = TableOf<Record>();
    table.Set(RowOf(table.Size(), p, KindOf<Record>::kNoun), record);
}

template <class Record>
void FederationDocument::RemoveAt(Position p) {
    RecordTable<Record>& table = TableOf<Record>();
    std::vector<RecordId>& ids = IdsOf<Record>();
    const size_t row = RowOf(table.Size(), p, KindOf<Record>::kNoun);
    table.Remove(row);
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(row));
}

}  // namespace tarrowby
