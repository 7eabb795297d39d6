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
std::optional<Position> Find(const std::vector<Record>& table, Key key, const std::string& name) {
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
    Modified = false;
    FedPath.clear();
    feds_.assign(1, FederationRecord{});
    wrestlers_.clear();
    titles_.clear();
    wrestlerIds_.clear();
    titleIds_.clear();
}

FederationRecord& FederationDocument::Fed(Position p) {
    return At(feds_, p, "federation");
}
const FederationRecord& FederationDocument::Fed(Position p) const {
    return At(feds_, p, "federation");
}
WrestlerRecord& FederationDocument::Wrestler(Position p) {
    return At(wrestlers_, p, "wrestler");
}
const WrestlerRecord& FederationDocument::Wrestler(Position p) const {
    return At(wrestlers_, p, "wrestler");
}
TitleRecord& FederationDocument::Title(Position p) {
    return At(titles_, p, "title");
}
const TitleRecord& FederationDocument::Title(Position p) const {
    return At(titles_, p, "title");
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

const FederationRecord* FederationDocument::CurrentFed() const {
    return feds_.empty() ? nullptr : &feds_.back();
}

std::string FederationDocument::FederationCaption() const {
    const FederationRecord* fed = CurrentFed();
    return fed ? fed->Name + " (" + fed->Initials + ")" : std::string();
}

std::optional<Position> FederationDocument::FindWrestlerByName(const std::string& name) const {
    return Find(wrestlers_, &WrestlerRecord::Name, name);
}

std::optional<Position> FederationDocument::FindTitleByName(const std::string& title) const {
    return Find(titles_, &TitleRecord::Title, title);
}

Status FederationDocument::AddWrestler(WrestlerRecord record) {
    Status room = CheckRoom(wrestlers_.size(), "wrestlers");
    if (room.ok()) {
        wrestlers_.push_back(std::move(record));
        wrestlerIds_.push_back(NextId());
    }
    return room;
}
Status FederationDocument::AddTitle(TitleRecord record) {
    Status room = CheckRoom(titles_.size(), "titles");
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
