#include "gui/document/document_model.h"

#include <QWidget>

#include "core/document/federation_file.h"

namespace tarrowby {
namespace {

Status Gone() {
    return Status::Error(
        "it is no longer in the federation (it was removed, or another file was opened)");
}

}  // namespace

DocumentModel::DocumentModel(const TextCodec& codec, QObject* parent)
    : QObject(parent), codec_(codec) {
    SortAll();
}

void DocumentModel::SetModified(bool modified) {
    if (doc_.Modified != modified) {
        doc_.Modified = modified;
        emit modifiedChanged(modified);
    }
}

void DocumentModel::SetPath(const std::string& path) {
    if (doc_.FedPath != path) {
        doc_.FedPath = path;
        emit pathChanged();
    }
}

void DocumentModel::SortAll() {
    sortedWrestlers_.Reset(doc_.Wrestlers(), codec_);
    sortedTitles_.Reset(doc_.Titles(), codec_);
}

void DocumentModel::New() {
    emit aboutToReplace();
    doc_.ResetDocument();
    stamp_.reset();
    SortAll();
    emit replaced();
    emit federationChanged();
    emit pathChanged();
    emit modifiedChanged(false);
}

Status DocumentModel::Open(const std::string& path) {
    // Read aside first: a failure leaves the document and its windows alone.
    FederationTables tables;
    FileStamp stamp;
    Status status = ReadFederationFile(path, tables, &stamp);
    if (!status.ok()) {
        return status;
    }
    emit aboutToReplace();
    status = doc_.ReplaceTables(std::move(tables));
    if (status.ok()) {
        doc_.FedPath = path;
        doc_.Modified = false;
        stamp_ = stamp;
    }
    SortAll();
    emit replaced();
    emit federationChanged();
    emit pathChanged();
    emit modifiedChanged(doc_.Modified);
    return status;
}

Status DocumentModel::Save(const std::string& path) {
    FileStamp written;
    Status status = SaveFederationFile(doc_, path, &written);
    if (status.ok()) {
        stamp_ = written;
        SetPath(path);
        SetModified(false);
    }
    return status;
}

bool DocumentModel::ChangedOnDisk() const {
    if (doc_.FedPath.empty() || !stamp_) {
        return false;
    }
    const std::optional<FileStamp> now = StampOf(doc_.FedPath);
    return now && *now != *stamp_;
}

Status DocumentModel::AddWrestler(WrestlerRecord record, RecordId* id) {
    Status status = doc_.AddWrestler(std::move(record));
    if (status.ok()) {
        sortedWrestlers_.Added(doc_.Wrestlers(), codec_);
        const RecordId added = doc_.WrestlerId(doc_.WrestlerCount());
        if (id) {
            *id = added;
        }
        SetModified(true);
        emit recordAdded(RecordKind::Wrestler, added);
    }
    return status;
}

Status DocumentModel::AddTitle(TitleRecord record, RecordId* id) {
    Status status = doc_.AddTitle(std::move(record));
    if (status.ok()) {
        sortedTitles_.Added(doc_.Titles(), codec_);
        const RecordId added = doc_.TitleId(doc_.TitleCount());
        if (id) {
            *id = added;
        }
        SetModified(true);
        emit recordAdded(RecordKind::Title, added);
    }
    return status;
}

Status DocumentModel::UpdateWrestler(RecordId id, const WrestlerRecord& opened,
                                     const WrestlerRecord& edited) {
    std::optional<Position> at = doc_.FindWrestler(id);
    if (!at) {
        return Gone();
    }
    WrestlerRecord& record = doc_.Wrestler(*at);
    const std::string name = record.Name;
    record = MergeEdit(record, opened, edited);
    if (record.Name != name) {
        sortedWrestlers_.Renamed(doc_.Wrestlers(), static_cast<size_t>(*at - 1), codec_);
    }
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
    TitleRecord& record = doc_.Title(*at);
    const std::string title = record.Title;
    record = MergeEdit(record, opened, edited);
    if (record.Title != title) {
        sortedTitles_.Renamed(doc_.Titles(), static_cast<size_t>(*at - 1), codec_);
    }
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
        FederationRecord& current = doc_.Fed(doc_.FedCount());
        current = MergeEdit(current, opened, edited);
    }
    SetModified(true);
    emit federationChanged();
    return Status::Ok();
}

void DocumentModel::Remove(RecordKind kind, Position p) {
    const bool wrestler = kind == RecordKind::Wrestler;
    if (p < 1 || p > (wrestler ? doc_.WrestlerCount() : doc_.TitleCount())) {
        return;
    }
    const RecordId id = wrestler ? doc_.WrestlerId(p) : doc_.TitleId(p);
    if (wrestler) {
        doc_.RemoveWrestlerAt(p);
        sortedWrestlers_.Removed(static_cast<size_t>(p - 1));
    } else {
        doc_.RemoveTitleAt(p);
        sortedTitles_.Removed(static_cast<size_t>(p - 1));
    }
    SetModified(true);
    emit recordRemoved(kind, id);
}

Status DocumentModel::PlayMatch(Position p, Position q, int moves, WinnerChoice choice,
                                RandomSource& random, const std::string& folder) {
    MatchResult result;
    Status status = tarrowby::PlayMatch(doc_, p, q, moves, choice, random, folder, result);
    if (!status.ok()) {
        return status;
    }
    const RecordId winner = doc_.WrestlerId(result.winner);
    const RecordId loser = doc_.WrestlerId(result.loser);
    const bool wasModified = doc_.Modified;
    RecordMatchResult(doc_, result);
    if (!wasModified) {
        emit modifiedChanged(true);
    }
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
