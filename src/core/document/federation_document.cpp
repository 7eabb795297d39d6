#include "core/document/federation_document.h"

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

template <class Record>
Status Append(std::vector<Record>& table, Record record, const char* what) {
    if (table.size() >= static_cast<size_t>(kMaxCount)) {
        return Status::Error(std::string("the federation already holds ") +
                             std::to_string(kMaxCount) + " " + what + ", the most it can hold");
    }
    table.push_back(std::move(record));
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

template <class Record>
void RemoveAt(std::vector<Record>& table, Position p, const char* what) {
    At(table, p, what);  // checks the position
    table.erase(table.begin() + (p - 1));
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
    return Append(wrestlers_, std::move(record), "wrestlers");
}
Status FederationDocument::AddTitle(TitleRecord record) {
    return Append(titles_, std::move(record), "titles");
}
Status FederationDocument::AddFed(FederationRecord record) {
    return Append(feds_, std::move(record), "federation records");
}

void FederationDocument::RemoveWrestlerAt(Position p) {
    RemoveAt(wrestlers_, p, "wrestler");
}
void FederationDocument::RemoveTitleAt(Position p) {
    RemoveAt(titles_, p, "title");
}

Status FederationDocument::ReplaceTables(std::vector<FederationRecord> feds,
                                         std::vector<WrestlerRecord> wrestlers,
                                         std::vector<TitleRecord> titles) {
    const size_t limit = static_cast<size_t>(kMaxCount);
    if (feds.size() > limit || wrestlers.size() > limit || titles.size() > limit) {
        return Status::Error("a table holds more than " + std::to_string(kMaxCount) + " records");
    }
    feds_ = std::move(feds);
    wrestlers_ = std::move(wrestlers);
    titles_ = std::move(titles);
    return Status::Ok();
}

}  // namespace tarrowby
