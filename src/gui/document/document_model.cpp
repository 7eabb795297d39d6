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
    : QObject(parent),
      codec_(codec),
      wrestlers_{SortedOrder([this](size_t p) {
          return doc_.Field(static_cast<Position>(p + 1), &WrestlerRecord::Name);
      })},
      titles_{SortedOrder([this](size_t p) {
          return doc_.Field(static_cast<Position>(p + 1), &TitleRecord::Title);
      })} {
    for (RecordKind kind : {RecordKind::Wrestler, RecordKind::Title}) {
        Table& table = TableOf(kind);
        table.sortedList = new RosterList(*this, kind, RosterList::Order::Sorted, this);
        table.tableList = new RosterList(*this, kind, RosterList::Order::Table, this);
    }
    ResetSorted();
}

DocumentModel::Table& DocumentModel::TableOf(RecordKind kind) {
    return kind == RecordKind::Wrestler ? wrestlers_ : titles_;
}
const DocumentModel::Table& DocumentModel::TableOf(RecordKind kind) const {
    return kind == RecordKind::Wrestler ? wrestlers_ : titles_;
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
    return kind == RecordKind::Wrestler ? doc_.FindWrestler(id) : doc_.FindTitle(id);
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
    for (RecordKind kind : {RecordKind::Wrestler, RecordKind::Title}) {
        TableOf(kind).sorted.Reset(static_cast<size_t>(
            kind == RecordKind::Wrestler ? doc_.WrestlerCount() : doc_.TitleCount()));
    }
}

void DocumentModel::New() {
    emit aboutToReplace();
    for (Table* table : {&wrestlers_, &titles_}) {
        table->sortedList->beginResetModel();
        table->tableList->beginResetModel();
    }
    doc_.ResetDocument();
    version_.reset();
    ResetSorted();
    ReleaseFreedMemory();
    for (Table* table : {&wrestlers_, &titles_}) {
        table->sortedList->endResetModel();
        table->tableList->endResetModel();
    }
    emit replaced();
    emit federationChanged();
    SetPath({});
    SetModified(false);
}

Status DocumentModel::Open(const std::string& path) {
    // The file is read whole before anything is replaced: a failure leaves
    // the document and its windows alone.
    FileVersion version;
    bool replacing = false;
    Status status = LoadFederationFile(doc_, path, &version, [&] {
        replacing = true;
        emit aboutToReplace();
        for (Table* table : {&wrestlers_, &titles_}) {
            table->sortedList->beginResetModel();
            table->tableList->beginResetModel();
        }
    });
    if (!replacing) {
        return status;
    }
    ResetSorted();
    ReleaseFreedMemory();
    for (Table* table : {&wrestlers_, &titles_}) {
        table->sortedList->endResetModel();
        table->tableList->endResetModel();
    }
    if (status.ok()) {
        version_ = version;
    }
    emit replaced();
    emit federationChanged();
    if (status.ok()) {
        SetPath(path);
        SetModified(false);
    }
    return status;
}

Status DocumentModel::Save(const std::string& path) {
    FileVersion written;
    Status status = SaveFederationFile(doc_, path, &written);
    if (status.ok()) {
        version_ = written;
        SetPath(path);
        SetModified(false);
    }
    return status;
}

bool DocumentModel::ChangedOnDisk() const {
    return !path_.empty() && version_ && ChangedSince(path_, *version_);
}

template <class Add>
Status DocumentModel::Added(RecordKind kind, std::string_view name, Add add) {
    Table& table = TableOf(kind);
    const size_t p = table.sorted.Size();
    const size_t place = table.sorted.PlaceFor(name, p);
    table.sortedList->beginInsertRows({}, static_cast<int>(place), static_cast<int>(place));
    table.tableList->beginInsertRows({}, static_cast<int>(p), static_cast<int>(p));
    const Status status = add();
    table.sorted.Append(place);
    table.tableList->endInsertRows();
    table.sortedList->endInsertRows();
    return status;
}

Status DocumentModel::AddWrestler(WrestlerRecord record, RecordId* id) {
    if (Status room = doc_.RoomForWrestler(); !room.ok()) {
        return room;
    }
    const std::string name = record.Name;
    Status status =
        Added(RecordKind::Wrestler, name, [&] { return doc_.AddWrestler(std::move(record)); });
    const RecordId added = doc_.WrestlerId(doc_.WrestlerCount());
    if (id) {
        *id = added;
    }
    SetModified(true);
    emit recordAdded(RecordKind::Wrestler, added);
    return status;
}

Status DocumentModel::AddTitle(TitleRecord record, RecordId* id) {
    if (Status room = doc_.RoomForTitle(); !room.ok()) {
        return room;
    }
    const std::string name = record.Title;
    Status status =
        Added(RecordKind::Title, name, [&] { return doc_.AddTitle(std::move(record)); });
    const RecordId added = doc_.TitleId(doc_.TitleCount());
    if (id) {
        *id = added;
    }
    SetModified(true);
    emit recordAdded(RecordKind::Title, added);
    return status;
}

template <class Store>
void DocumentModel::Changed(RecordKind kind, Position p, const std::string& oldName,
                            const std::string& newName, Store store) {
    Table& table = TableOf(kind);
    const size_t at = static_cast<size_t>(p - 1);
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

Status DocumentModel::UpdateWrestler(RecordId id, const WrestlerRecord& opened,
                                     const WrestlerRecord& edited) {
    std::optional<Position> at = doc_.FindWrestler(id);
    if (!at) {
        return Gone();
    }
    const WrestlerRecord current = doc_.Wrestler(*at);
    WrestlerRecord merged = MergeEdit(current, opened, edited);
    const std::string name = merged.Name;
    Changed(RecordKind::Wrestler, *at, current.Name, name,
            [&] { doc_.SetWrestler(*at, std::move(merged)); });
    SetModified(true);
    emit recordChanged(RecordKind::Wrestler, id);
    return Status::Ok();
}

Status DocumentModel::UpdateTitle(RecordId id, const TitleRecord& opened,
                                  const TitleRecord& edited) {
    std::optional<Position> at = doc_.FindTitle(id);
    if (!at) {
        return Gone();
    }
    const TitleRecord current = doc_.Title(*at);
    TitleRecord merged = MergeEdit(current, opened, edited);
    const std::string name = merged.Title;
    Changed(RecordKind::Title, *at, current.Title, name,
            [&] { doc_.SetTitle(*at, std::move(merged)); });
    SetModified(true);
    emit recordChanged(RecordKind::Title, id);
    return Status::Ok();
}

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

void DocumentModel::Remove(RecordKind kind, RecordId id) {
    const std::optional<Position> at = PositionOf(kind, id);
    if (!at) {
        return;
    }
    Table& table = TableOf(kind);
    const size_t p = static_cast<size_t>(*at - 1);
    const int place = static_cast<int>(table.sorted.PlaceOf(p));
    table.sortedList->beginRemoveRows({}, place, place);
    table.tableList->beginRemoveRows({}, static_cast<int>(p), static_cast<int>(p));
    if (kind == RecordKind::Wrestler) {
        doc_.RemoveWrestlerAt(*at);
    } else {
        doc_.RemoveTitleAt(*at);
    }
    table.sorted.Remove(p);
    table.tableList->endRemoveRows();
    table.sortedList->endRemoveRows();
    SetModified(true);
    emit recordRemoved(kind, id);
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
    emit recordChanged(RecordKind::Wrestler, winner);
    if (loser != winner) {
        emit recordChanged(RecordKind::Wrestler, loser);
    }
    return Status::Ok();
}

void CloseWhenReplaced(QWidget* window, const DocumentModel& model) {
    QObject::connect(&model, &DocumentModel::aboutToReplace, window, &QWidget::close);
}

}  // namespace tarrowby
