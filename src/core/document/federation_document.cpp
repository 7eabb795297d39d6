#include "core/document/federation_document.h"

#include <algorithm>
#include <stdexcept>

namespace tarrowby {
namespace {

// The row of position p in a table of `size` rows; throws outside 1..size.
size_t RowOf(size_t size, Position p, const char* what) {
    if (p < 1 || static_cast<size_t>(p) > size) {
        throw std::out_of_range(std::string("no ") + what + " at position " + std::to_string(p));
    }
    return static_cast<size_t>(p - 1);
}

Status CheckRoom(size_t size, const char* what) {
    if (size >= static_cast<size_t>(kMaxCount)) {
        return Status::Error(std::string("the federation already holds ") +
                             std::to_string(kMaxCount) + " " + what + ", the most it can hold");
    }
    return Status::Ok();
}

// The first position whose first field (its name) is `name`.
template <class Record>
std::optional<Position> FindName(const RecordTable<Record>& table, std::string_view name) {
    for (size_t row = 0; row < table.Size(); ++row) {
        if (table.Field(row, 0) == name) {
            return static_cast<Position>(row + 1);
        }
    }
    return std::nullopt;
}

std::optional<Position> FindId(const std::vector<RecordId>& ids, RecordId id) {
    auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) {
        return std::nullopt;
    }
    return static_cast<Position>(found - ids.begin() + 1);
}

template <class Record>
std::vector<Record> AllOf(const RecordTable<Record>& table) {
    std::vector<Record> records;
    records.reserve(table.Size());
    for (size_t row = 0; row < table.Size(); ++row) {
        records.push_back(table.Get(row));
    }
    return records;
}

template <class Record>
void RemoveAt(RecordTable<Record>& table, std::vector<RecordId>& ids, Position p,
              const char* what) {
    const size_t row = RowOf(table.Size(), p, what);
    table.Remove(row);
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(row));
}

}  // namespace

FederationDocument::FederationDocument() {
    ResetDocument();
}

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
const WrestlerRecord FederationDocument::Wrestler(Position p) const {
    return wrestlers_.Get(RowOf(wrestlers_.Size(), p, "wrestler"));
}
const TitleRecord FederationDocument::Title(Position p) const {
    return titles_.Get(RowOf(titles_.Size(), p, "title"));
}

size_t FederationDocument::FieldBytes() const {
    size_t bytes = feds_.EditBytes() + wrestlers_.EditBytes() + titles_.EditBytes();
    // The tables read from one file share its text.
    const FileBytes* counted = nullptr;
    for (const SharedText* text : {&feds_.Text(), &wrestlers_.Text(), &titles_.Text()}) {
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

void FederationDocument::SetWrestler(Position p, WrestlerRecord record) {
    wrestlers_.Set(RowOf(wrestlers_.Size(), p, "wrestler"), record);
}
void FederationDocument::SetTitle(Position p, TitleRecord record) {
    titles_.Set(RowOf(titles_.Size(), p, "title"), record);
}
void FederationDocument::SetFed(Position p, FederationRecord record) {
    feds_.Set(RowOf(feds_.Size(), p, "federation"), record);
}

RecordId FederationDocument::WrestlerId(Position p) const {
    return wrestlerIds_[RowOf(wrestlerIds_.size(), p, "wrestler")];
}
RecordId FederationDocument::TitleId(Position p) const {
    return titleIds_[RowOf(titleIds_.size(), p, "title")];
}
std::optional<Position> FederationDocument::FindWrestler(RecordId id) const {
    return FindId(wrestlerIds_, id);
}
std::optional<Position> FederationDocument::FindTitle(RecordId id) const {
    return FindId(titleIds_, id);
}

std::optional<FederationRecord> FederationDocument::CurrentFed() const {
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
    std::string caption(feds_.Field(last, FieldIndex(&FederationRecord::Name)));
    caption += " (";
    caption += feds_.Field(last, FieldIndex(&FederationRecord::Initials));
    caption += ")";
    return caption;
}

std::optional<Position> FederationDocument::FindWrestlerByName(std::string_view name) const {
    return FindName(wrestlers_, name);
}

std::optional<Position> FederationDocument::FindTitleByName(std::string_view title) const {
    return FindName(titles_, title);
}

Status FederationDocument::RoomForWrestler() const {
    return CheckRoom(wrestlers_.Size(), "wrestlers");
}
Status FederationDocument::RoomForTitle() const {
    return CheckRoom(titles_.Size(), "titles");
}

Status FederationDocument::AddWrestler(WrestlerRecord record) {
    Status room = RoomForWrestler();
    if (room.ok()) {
        wrestlerIds_.reserve(wrestlerIds_.size() + 1);
        wrestlers_.Append(record);
        wrestlerIds_.push_back(NextId());
    }
    return room;
}
Status FederationDocument::AddTitle(TitleRecord record) {
    Status room = RoomForTitle();
    if (room.ok()) {
        titleIds_.reserve(titleIds_.size() + 1);
        titles_.Append(record);
        titleIds_.push_back(NextId());
    }
    return room;
}
Status FederationDocument::AddFed(FederationRecord record) {
    Status room = CheckRoom(feds_.Size(), "federation records");
    if (room.ok()) {
        feds_.Append(record);
    }
    return room;
}

void FederationDocument::RemoveWrestlerAt(Position p) {
    RemoveAt(wrestlers_, wrestlerIds_, p, "wrestler");
}
void FederationDocument::RemoveTitleAt(Position p) {
    RemoveAt(titles_, titleIds_, p, "title");
}

std::vector<RecordId> FederationDocument::FreshIds(size_t count) {
    std::vector<RecordId> ids(count);
    for (RecordId& id : ids) {
        id = NextId();
    }
    return ids;
}

Status FederationDocument::ReplaceTables(FederationTables tables) {
    const size_t limit = static_cast<size_t>(kMaxCount);
    if (tables.feds.Size() > limit || tables.wrestlers.Size() > limit ||
        tables.titles.Size() > limit) {
        return Status::Error("a table holds more than " + std::to_string(kMaxCount) + " records");
    }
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
