#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/records.h"
#include "core/platform/status.h"

namespace tarrowby {

// A position in one of the document's tables. Positions start at 1 and run
// to the table's count, everywhere in the program; lookups that find nothing
// return an empty optional, never a position.
using Position = int;

// The three tables of a federation file, as read before they replace a
// document's.
struct FederationTables {
    std::vector<FederationRecord> feds;
    std::vector<WrestlerRecord> wrestlers;
    std::vector<TitleRecord> titles;
};

// The one federation of a run: its settings, wrestlers and titles. Counts
// are the sizes of the tables, so they can never disagree with them. Every
// wrestler and title also carries a RecordId, given when it enters the
// document. Records are read as values and changed only through the
// document, so how it holds them is its own affair.
//
// Whether the document changed since it was opened, and the file it came
// from, are not kept here: the document model keeps them, and only it.
class FederationDocument {
  public:
    FederationDocument();

    // Start-up state: one federation with the start-up values, no
    // wrestlers, no titles.
    void ResetDocument();

    int FedCount() const { return static_cast<int>(feds_.size()); }
    int WrestlerCount() const { return static_cast<int>(wrestlers_.size()); }
    int TitleCount() const { return static_cast<int>(titles_.size()); }

    // The record at position p, a copy (const, so writing into it by
    // mistake does not compile: records change through the Set functions);
    // throws std::out_of_range outside 1..count.
    const FederationRecord Fed(Position p) const;
    const WrestlerRecord Wrestler(Position p) const;
    const TitleRecord Title(Position p) const;

    // The count of a kind of record, and one field of the record at p
    // without making the whole record (valid until the document changes;
    // throws std::out_of_range outside 1..count).
    template <class Record>
    int Count() const;
    template <class Record>
    std::string_view Field(Position p, std::string Record::*member) const;

    // Every record, in table order (a copy, for tests and tools).
    std::vector<FederationRecord> Feds() const { return feds_; }
    std::vector<WrestlerRecord> Wrestlers() const { return wrestlers_; }
    std::vector<TitleRecord> Titles() const { return titles_; }

    // The identity of the record at p (throws outside 1..count), and where
    // the record with an identity is now: nothing once it has gone.
    RecordId WrestlerId(Position p) const;
    RecordId TitleId(Position p) const;
    std::optional<Position> FindWrestler(RecordId id) const;
    std::optional<Position> FindTitle(RecordId id) const;

    // The current federation is the last record; nothing when FedCount is 0.
    std::optional<FederationRecord> CurrentFed() const;

    // Name + " (" + Initials + ")" of the current federation.
    std::string FederationCaption() const;

    // First position whose name equals `name` exactly (case included).
    std::optional<Position> FindWrestlerByName(std::string_view name) const;
    std::optional<Position> FindTitleByName(std::string_view title) const;

    // Whether one more record fits (Ok), or why not.
    Status RoomForWrestler() const;
    Status RoomForTitle() const;

    // Appends a record at the last position; refused when the table is full.
    Status AddWrestler(WrestlerRecord record);
    Status AddTitle(TitleRecord record);
    Status AddFed(FederationRecord record);

    // Overwrites the record at p (throws outside 1..count); its identity
    // stays.
    void SetWrestler(Position p, WrestlerRecord record);
    void SetTitle(Position p, TitleRecord record);
    void SetFed(Position p, FederationRecord record);

    // Removes the record at p, closing the gap; the others keep their order
    // and their identities.
    void RemoveWrestlerAt(Position p);
    void RemoveTitleAt(Position p);

    // Replaces all three tables at once (used by loading a file); every
    // record gets a new identity. Refused, changing nothing, when a table
    // holds more than kMaxCount records.
    Status ReplaceTables(FederationTables tables);

  private:
    RecordId NextId() { return RecordId{++lastId_}; }
    std::vector<RecordId> FreshIds(size_t count);

    std::vector<FederationRecord> feds_;
    std::vector<WrestlerRecord> wrestlers_;
    std::vector<TitleRecord> titles_;
    std::vector<RecordId> wrestlerIds_;
    std::vector<RecordId> titleIds_;
    unsigned long long lastId_ = 0;
};

template <>
int FederationDocument::Count<FederationRecord>() const;
template <>
int FederationDocument::Count<WrestlerRecord>() const;
template <>
int FederationDocument::Count<TitleRecord>() const;
template <>
std::string_view FederationDocument::Field(Position p, std::string FederationRecord::*member) const;
template <>
std::string_view FederationDocument::Field(Position p, std::string WrestlerRecord::*member) const;
template <>
std::string_view FederationDocument::Field(Position p, std::string TitleRecord::*member) const;

}  // namespace tarrowby
