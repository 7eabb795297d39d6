#pragma once

#include <optional>
#include <string>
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
// document.
class FederationDocument {
  public:
    FederationDocument();

    bool Modified = false;
    // Path of the current federation file in the system's own encoding;
    // empty when there is none.
    std::string FedPath;

    // Start-up state: one federation with the start-up values, no
    // wrestlers, no titles, not modified, no path.
    void ResetDocument();

    int FedCount() const { return static_cast<int>(feds_.size()); }
    int WrestlerCount() const { return static_cast<int>(wrestlers_.size()); }
    int TitleCount() const { return static_cast<int>(titles_.size()); }

    const std::vector<FederationRecord>& Feds() const { return feds_; }
    const std::vector<WrestlerRecord>& Wrestlers() const { return wrestlers_; }
    const std::vector<TitleRecord>& Titles() const { return titles_; }

    // The record at position p; throws std::out_of_range outside 1..count.
    FederationRecord& Fed(Position p);
    const FederationRecord& Fed(Position p) const;
    WrestlerRecord& Wrestler(Position p);
    const WrestlerRecord& Wrestler(Position p) const;
    TitleRecord& Title(Position p);
    const TitleRecord& Title(Position p) const;

    // The identity of the record at p (throws outside 1..count), and where
    // the record with an identity is now: nothing once it has gone.
    RecordId WrestlerId(Position p) const;
    RecordId TitleId(Position p) const;
    std::optional<Position> FindWrestler(RecordId id) const;
    std::optional<Position> FindTitle(RecordId id) const;

    // The current federation is the last record; nothing when FedCount is 0.
    const FederationRecord* CurrentFed() const;

    // Name + " (" + Initials + ")" of the current federation.
    std::string FederationCaption() const;

    // First position whose name equals `name` exactly (case included).
    std::optional<Position> FindWrestlerByName(const std::string& name) const;
    std::optional<Position> FindTitleByName(const std::string& title) const;

    // Appends a record at the last position; refused when the table is full.
    Status AddWrestler(WrestlerRecord record);
    Status AddTitle(TitleRecord record);
    Status AddFed(FederationRecord record);

    // Removes the record at p, closing the gap; the others keep their order
    // and their identities.
    void RemoveWrestlerAt(Position p);
    void RemoveTitleAt(Position p);

    // Replaces all three tables at once (used by loading a file); every
    // record gets a new identity. Refused, changing nothing, when a table
    // holds more than kMaxCount records.
    Status ReplaceTables(FederationTables tables);

  private:
    RecordId NextId() { return ++lastId_; }
    std::vector<RecordId> FreshIds(size_t count);

    std::vector<FederationRecord> feds_;
    std::vector<WrestlerRecord> wrestlers_;
    std::vector<TitleRecord> titles_;
    std::vector<RecordId> wrestlerIds_;
    std::vector<RecordId> titleIds_;
    RecordId lastId_ = 0;
};

}  // namespace tarrowby
