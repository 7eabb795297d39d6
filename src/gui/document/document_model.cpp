#include "gui/document/document_model.h"

#include <QWidget>

#include "core/document/federation_file.h"
#include "core/platform/release_memory.h"

namespace tarrowby {
namespace {

Status Gone() {
    return Status::Error(
        "it is no longer in the federation (it was removed, or another file was opened)");
}

}  // namespace

DocumentModel::DocumentModel(const TextCodec& codec, QObject* parent)
    : QObject(parent), codec_(codec) {
    ForEachKind([this](auto kind) {
        using Traits = decltype(kind);
        Table& table = TableOf(Traits::kKind);
        table.sorted =
            SortedOrder([this](size_t p) { return doc_.Field(PositionOfIndex(p), Traits::kName); });
        table.sortedList = new RosterList(*this, Traits::kKind, RosterList::Order::Sorted, this);
        table.tableList = new RosterList(*this, Traits::kKind, RosterList::Order::Table, this);
    });
    ResetSorted();
}

DocumentModel::Table& DocumentModel::TableOf(RecordKind kind) {
    return tables_[static_cast<size_t>(kind)];
}
const DocumentModel::Table& DocumentModel::TableOf(RecordKind kind) const {
    return tables_[static_cast<size_t>(kind)];
}

const SortedOrder& DocumentModel::Sorted(RecordKind kind) const {
    return TableOf(kind).sorted;
}
RosterList* DocumentModel::SortedList(RecordKind kind) const {
    return TableOf(kind).sortedList;
}
RosterList* DocumentModel::TableList(RecordKind kind) const {
    return TableOf(kind).tableList;
}

std::optional<Position> DocumentModel::PositionOf(RecordKind kind, RecordId id) const {
    return ForKind(kind,
                   [&](auto traits) { return doc_.Find<typename decltype(traits)::Record>(id); });
}

void DocumentModel::SetModified(bool modified) {
    if (modified_ != modified) {
        modified_ = modified;
        emit modifiedChanged(modified);
    }
}

void DocumentModel::SetPath(const std::string& path) {
    if (path_ != path) {
        path_ = path;
        emit pathChanged();
    }
}

void DocumentModel::ResetSorted() {
    ForEachKind([this](auto traits) {
        using Record = typename decltype(traits)::Record;
        TableOf(traits.kKind).sorted.Reset(static_cast<size_t>(doc_.Count<Record>()));
    });
}

void DocumentModel::BeginReplace() {
    emit aboutToReplace();
    for (Table& table : tables_) {
        table.sortedList->beginResetModel();
        table.tableList->beginResetModel();
    }
}

void DocumentModel::EndReplace() {
    ResetSorted();
    ReleaseFreedMemory();
    for (Table& table : tables_) {
        table.sortedList->endResetModel();
        table.tableList->endResetModel();
    }
    emit federationChanged();
}

void DocumentModel::New() {
    BeginReplace();
    doc_.ResetDocument();
    version_.reset();
    EndReplace();
    SetPath({});
    SetModified(false);
}

Status DocumentModel::Open(const std::string& path) {
    // The file is read whole before anything is replaced: a failure leaves
    // the document and its windows alone.
    FederationTables tables;
    FileVersion version;
    if (Status read = ReadFederationFile(path, tables, &version); !read.ok()) {
        return read;
    }
    BeginReplace();
    const Status status = doc_.ReplaceTables(std::move(tables));
    if (status.ok()) {
        version_ = version;
    }
    EndReplace();
    if (status.ok()) {
        SetPath(path);
        SetModified(false);
    }
    return status;
}

Status DocumentModel::Save(const std::string& path) {
    FileVersion written;
    Status status = SaveFederationFile(doc_, path, &written);
    if (status.happened()) {
        // The file holds the document now, even if the save may not last.
        version_ = written;
        SetPath(path);
    }
    if (status.ok()) {
        SetModified(false);
    }
    return status;
}

bool DocumentModel::ChangedOnDisk() const {
    return !path_.empty() && version_ && ChangedSince(path_, *version_);
}

template <class Record>
Status DocumentModel::Add(Record record, RecordId* id) {
    using Traits = KindTraits<Record>;
    if (Status room = doc_.RoomFor<Record>(); !room.ok()) {
        return room;
    }
    Table& table = TableOf(Traits::kKind);
    const size_t p = table.sorted.Size();
    const size_t place = table.sorted.PlaceFor(record.*Traits::kName, p);
    table.sortedList->beginInsertRows({}, static_cast<int>(place), static_cast<int>(place));
    table.tableList->beginInsertRows({}, static_cast<int>(p), static_cast<int>(p));
    const Status status = doc_.Add(std::move(record));
    table.sorted.Append(place);
    table.tableList->endInsertRows();
    table.sortedList->endInsertRows();
    if (id) {
        *id = doc_.IdAt<Record>(doc_.Count<Record>());
    }
    SetModified(true);
    return status;
}

template <class Store>
void DocumentModel::Changed(RecordKind kind, Position p, std::string_view oldName,
                            std::string_view newName, Store store) {
    Table& table = TableOf(kind);
    const size_t at = IndexOfPosition(p);
    const int from = static_cast<int>(table.sorted.PlaceOf(at));
    if (newName == oldName) {
        store();
    } else {
        // A new name: the row moves to where the name sorts, with its
        // selection, and only it.
        const int to = static_cast<int>(table.sorted.PlaceAfterRename(at, newName));
        const bool moves = to != from && table.sortedList->beginMoveRows({}, from, from, {},
                                                                         to > from ? to + 1 : to);
        store();
        table.sorted.Rename(at, newName);
        if (moves) {
            table.sortedList->endMoveRows();
        }
    }
    const QModelIndex sortedRow =
        table.sortedList->index(static_cast<int>(table.sorted.PlaceOf(at)));
    emit table.sortedList->dataChanged(sortedRow, sortedRow);
    const QModelIndex tableRow = table.tableList->index(static_cast<int>(at));
    emit table.tableList->dataChanged(tableRow, tableRow);
}

template <class Record>
Status DocumentModel::Update(RecordId id, const Record& opened, const Record& edited) {
    using Traits = KindTraits<Record>;
    const std::optional<Position> at = doc_.Find<Record>(id);
    if (!at) {
        return Gone();
    }
    const Record current = doc_.Get<Record>(*at);
    Record merged = MergeEdit(current, opened, edited);
    const FieldMask fields = ChangedFields(current, merged);
    const std::string name = merged.*Traits::kName;
    Changed(Traits::kKind, *at, current.*Traits::kName, name,
            [&] { doc_.Set(*at, std::move(merged)); });
    SetModified(true);
    emit recordChanged(Traits::kKind, id, fields);
    return Status::Ok();
}

template <class Record>
void DocumentModel::Remove(RecordId id) {
    const std::optional<Position> at = doc_.Find<Record>(id);
    if (!at) {
        return;
    }
    Table& table = TableOf(KindTraits<Record>::kKind);
    const size_t p = IndexOfPosition(*at);
    const int place = static_cast<int>(table.sorted.PlaceOf(p));
    table.sortedList->beginRemoveRows({}, place, place);
    table.tableList->beginRemoveRows({}, static_cast<int>(p), static_cast<int>(p));
    doc_.RemoveAt<Record>(*at);
    table.sorted.Remove(p);
    table.tableList->endRemoveRows();
    table.sortedList->endRemoveRows();
    SetModified(true);
}

template Status DocumentModel::Add(WrestlerRecord, RecordId*);
template Status DocumentModel::Add(TitleRecord, RecordId*);
template Status DocumentModel::Update(RecordId, const WrestlerRecord&, const WrestlerRecord&);
template Status DocumentModel::Update(RecordId, const TitleRecord&, const TitleRecord&);
template void DocumentModel::Remove<WrestlerRecord>(RecordId);
template void DocumentModel::Remove<TitleRecord>(RecordId);

Status DocumentModel::UpdateFederation(const FederationRecord& opened,
                                       const FederationRecord& edited) {
    if (doc_.FedCount() == 0) {
        Status status = doc_.AddFed(edited);
        if (!status.ok()) {
            return status;
        }
    } else {
        doc_.SetFed(doc_.FedCount(), MergeEdit(doc_.Fed(doc_.FedCount()), opened, edited));
    }
    SetModified(true);
    emit federationChanged();
    return Status::Ok();
}

Status DocumentModel::PlayMatch(RecordId first, RecordId second, int moves, WinnerChoice choice,
                                RandomSource& random, const std::string& folder) {
    const std::optional<Position> p = doc_.FindWrestler(first);
    const std::optional<Position> q = doc_.FindWrestler(second);
    if (!p || !q) {
        return Status::Error("a wrestler of this match is no longer on the roster");
    }
    MatchResult result;
    Status status = tarrowby::PlayMatch(doc_, *p, *q, moves, choice, random, folder, result);
    if (!status.ok()) {
        return status;
    }
    const RecordId winner = doc_.WrestlerId(result.winner);
    const RecordId loser = doc_.WrestlerId(result.loser);
    RecordMatchResult(doc_, result);
    SetModified(true);
    const FieldMask wins = FieldBit(&WrestlerRecord::Wins);
    const FieldMask losses = FieldBit(&WrestlerRecord::Losses);
    if (loser == winner) {
        emit recordChanged(RecordKind::Wrestler, winner, wins | losses);
    } else {
        emit recordChanged(RecordKind::Wrestler, winner, wins);
        emit recordChanged(RecordKind::Wrestler, loser, losses);
    }
    return Status::Ok();
}

void CloseWhenReplaced(QWidget* window, const DocumentModel& model) {
    QObject::connect(&model, &DocumentModel::aboutToReplace, window, &QWidget::close);
}

}  // namespace tarrowby
