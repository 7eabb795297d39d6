#include "core/document/federation_document.h"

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

Status FederationDocument::CheckRoom(size_t size, const char* what) {
    if (size >= static_cast<size_t>(kMaxCount)) {
        return Status::Error(std::string("the federation already holds ") +
                             std::to_string(kMaxCount) + " " + what + ", the most it can hold");
    }
    return Status::Ok();
}

namespace {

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

void FederationDocument::ResetDocument() {
    feds_ = RecordTable<FederationRecord>({FederationRecord{}});
    rosters_ = {};
}

const FederationRecord FederationDocument::Fed(Position p) const {
    return feds_.Get(RowOf(feds_.Size(), p, "federation"));
}
size_t FederationDocument::FieldBytes() const {
    size_t bytes = feds_.EditBytes();
    std::vector<const SharedText*> texts = {&feds_.Text()};
    ForEachKind([&](auto kind) {
        const auto& table = TableOf<typename decltype(kind)::Record>();
        bytes += table.EditBytes();
        texts.push_back(&table.Text());
    });
    // The tables read from one file share its text.
    const FileBytes* counted = nullptr;
    for (const SharedText* text : texts) {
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
    return AllOf(TableOf<WrestlerRecord>());
}
std::vector<TitleRecord> FederationDocument::Titles() const {
    return AllOf(TableOf<TitleRecord>());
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
    if (tables.feds.Size() > limit || tables.wrestlers.Size() > limit ||
        tables.titles.Size() > limit) {
        return Status::Error("a table holds more than " + std::to_string(kMaxCount) + " records");
    }
    std::vector<RecordId> wrestlerIds = FreshIds(tables.wrestlers.Size());
    std::vector<RecordId> titleIds = FreshIds(tables.titles.Size());
    // Nothing below can fail, so the document is never left half replaced.
    IdsOf<WrestlerRecord>() = std::move(wrestlerIds);
    IdsOf<TitleRecord>() = std::move(titleIds);
    feds_ = std::move(tables.feds);
    TableOf<WrestlerRecord>() = std::move(tables.wrestlers);
    TableOf<TitleRecord>() = std::move(tables.titles);
    return Status::Ok();
}

}  // namespace tarrowby
