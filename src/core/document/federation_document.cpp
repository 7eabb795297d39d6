#include "core/document/federation_document.h"

#include <algorithm>
#include <stdexcept>

namespace tarrowby {
namespace {

template <class Table>
auto& At(Table& table, Position p, const char* what) {
    if (p < 1 || p > static_cast<Position>(table.size())) {
        throw std::out_of_range(std::string("no ") + what + " at position " + std::to_string(p));
    }
    return table[static_cast<size_t>(p - 1)];
}

Status CheckRoom(size_t size, const char* what) {
    if (size >= static_cast<size_t>(kMaxCount)) {
        return Status::Error(std::string("the federation already holds ") +
                             std::to_string(kMaxCount) + " " + what + ", the most it can hold");
    }
    return Status::Ok();
}

template <class Record, class Key>
std::optional<Position> Find(const std::vector<Record>& table, Key key, std::string_view name) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].*key == name) {
            return static_cast<Position>(i + 1);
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
void RemoveAt(std::vector<Record>& table, std::vector<RecordId>& ids, Position p,
              const char* what) {
    At(table, p, what);  // checks the position
    table.erase(table.begin() + (p - 1));
    ids.erase(ids.begin() + (p - 1));
}

}  // namespace

FederationDocument::FederationDocument() {
    ResetDocument();
}

void FederationDocument::ResetDocument() {
    feds_.assign(1, FederationRecord{});
    wrestlers_.clear();
    titles_.clear();
    wrestlerIds_.clear();
    titleIds_.clear();
}

const FederationRecord FederationDocument::Fed(Position p) const {
    return At(feds_, p, "federation");
}
const WrestlerRecord FederationDocument::Wrestler(Position p) const {
    return At(wrestlers_, p, "wrestler");
}
const TitleRecord FederationDocument::Title(Position p) const {
    return At(titles_, p, "title");
}

template <>
int FederationDocument::Count<FederationRecord>() const {
    return FedCount();
}
template <>
int FederationDocument::Count<WrestlerRecord>() const {
    return WrestlerCount();
}
template <>
int FederationDocument::Count<TitleRecord>() const {
    return TitleCount();
}

template <>
std::string_view FederationDocument::Field(Position p,
                                           std::string FederationRecord::*member) const {
    return At(feds_, p, "federation").*member;
}
template <>
std::string_view FederationDocument::Field(Position p, std::string WrestlerRecord::*member) const {
    return At(wrestlers_, p, "wrestler").*member;
}
template <>
std::string_view FederationDocument::Field(Position p, std::string TitleRecord::*member) const {
    return At(titles_, p, "title").*member;
}

void FederationDocument::SetWrestler(Position p, WrestlerRecord record) {
    At(wrestlers_, p, "wrestler") = std::move(record);
}
void FederationDocument::SetTitle(Position p, TitleRecord record) {
    At(titles_, p, "title") = std::move(record);
}
void FederationDocument::SetFed(Position p, FederationRecord record) {
    At(feds_, p, "federation") = std::move(record);
}

RecordId FederationDocument::WrestlerId(Position p) const {
    return At(wrestlerIds_, p, "wrestler");
}
RecordId FederationDocument::TitleId(Position p) const {
    return At(titleIds_, p, "title");
}
std::optional<Position> FederationDocument::FindWrestler(RecordId id) const {
    return FindId(wrestlerIds_, id);
}
std::optional<Position> FederationDocument::FindTitle(RecordId id) const {
    return FindId(titleIds_, id);
}

std::optional<FederationRecord> FederationDocument::CurrentFed() const {
    if (feds_.empty()) {
        return std::nullopt;
    }
    return feds_.back();
}

std::string FederationDocument::FederationCaption() const {
    return feds_.empty() ? std::string() : feds_.back().Name + " (" + feds_.back().Initials + ")";
}

std::optional<Position> FederationDocument::FindWrestlerByName(std::string_view name) const {
    return Find(wrestlers_, &WrestlerRecord::Name, name);
}

std::optional<Position> FederationDocument::FindTitleByName(std::string_view title) const {
    return Find(titles_, &TitleRecord::Title, title);
}

Status FederationDocument::RoomForWrestler() const {
    return CheckRoom(wrestlers_.size(), "wrestlers");
}
Status FederationDocument::RoomForTitle() const {
    return CheckRoom(titles_.size(), "titles");
}

Status FederationDocument::AddWrestler(WrestlerRecord record) {
    Status room = RoomForWrestler();
    if (room.ok()) {
        wrestlers_.push_back(std::move(record));
        wrestlerIds_.push_back(NextId());
    }
    return room;
}
Status FederationDocument::AddTitle(TitleRecord record) {
    Status room = RoomForTitle();
    if (room.ok()) {
        titles_.push_back(std::move(record));
        titleIds_.push_back(NextId());
    }
    return room;
}
Status FederationDocument::AddFed(FederationRecord record) {
    Status room = CheckRoom(feds_.size(), "federation records");
    if (room.ok()) {
        feds_.push_back(std::move(record));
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
    if (tables.feds.size() > limit || tables.wrestlers.size() > limit ||
        tables.titles.size() > limit) {
        return Status::Error("a table holds more than " + std::to_string(kMaxCount) + " records");
    }
    std::vector<RecordId> wrestlerIds = FreshIds(tables.wrestlers.size());
    std::vector<RecordId> titleIds = FreshIds(tables.titles.size());
    // Nothing below can fail, so the document is never left half replaced.
    wrestlerIds_ = std::move(wrestlerIds);
    titleIds_ = std::move(titleIds);
    feds_ = std::move(tables.feds);
    wrestlers_ = std::move(tables.wrestlers);
    titles_ = std::move(tables.titles);
    return Status::Ok();
}

}  // namespace tarrowby
