#include "gui/document/document_model.h"

#include <QWidget>
#include <utility>
#include <vector>

#include "core/document/federation_file.h"
#include "core/platform/release_memory.h"

namespace tarrowby {

std::string_view RecordSource::NameAt(RecordKind kind, Position p) const {
    return FieldAt(kind, p, ForKind(kind, [](auto k) { return k.kNameField; }));
}

DocumentModel::DocumentModel(QObject* parent) : RecordSource(parent) {}

int DocumentModel::Count(RecordKind kind) const {
    return ForKind(kind, [this](auto k) { return doc_.Count<typename decltype(k)::Record>(); });
}

std::string_view DocumentModel::FieldAt(RecordKind kind, Position p, size_t field) const {
    return ForKind(kind,
                   [&](auto k) { return doc_.FieldAt<typename decltype(k)::Record>(p, field); });
}

RecordId DocumentModel::IdAt(RecordKind kind, Position p) const {
    return ForKind(kind, [&](auto k) { return doc_.IdAt<typename decltype(k)::Record>(p); });
}

std::optional<Position> DocumentModel::PositionOf(RecordKind kind, RecordId id) const {
    return ForKind(kind, [&](auto k) { return doc_.Find<typename decltype(k)::Record>(id); });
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

void DocumentModel::BeginReplace() {
    emit aboutToReplace();
}

void DocumentModel::EndReplace() {
    ReleaseFreedMemory();
    emit replaced();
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
    FileVersion version;
    bool replacing = false;
    const Status status = LoadFederationFile(doc_, path, &version, [&] {
        replacing = true;
        BeginReplace();
    });
    if (!replacing) {
        return status;
    }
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

Status DocumentModel::UpdateFederation(const FederationRecord& opened,
                                       const FederationRecord& edited) {
    // Without a federation there is nothing to merge with, so the edit is stored whole; otherwise
    // the last federation is the one edited.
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
    // The winner's win and the loser's loss, one record's change each (one
    // record's when a wrestler met himself), both stored at once.
    const RecordId winner = doc_.WrestlerId(result.winner);
    const RecordId loser = doc_.WrestlerId(result.loser);
    const FieldMask wins = FieldBit(&WrestlerRecord::Wins);
    const FieldMask losses = FieldBit(&WrestlerRecord::Losses);
    std::vector<std::pair<RecordId, FieldMask>> changes;
    if (loser == winner) {
        changes = {{winner, wins | losses}};
    } else {
        changes = {{winner, wins}, {loser, losses}};
    }
    for (const auto& [id, fields] : changes) {
        emit recordAboutToChange(RecordKind::Wrestler, id, fields);
    }
    RecordMatchResult(doc_, result);
    for (const auto& [id, fields] : changes) {
        emit recordChanged(RecordKind::Wrestler, id, fields);
    }
    SetModified(true);
    return Status::Ok();
}

void CloseWhenReplaced(QWidget* window, const RecordSource& source) {
    QObject::connect(&source, &RecordSource::aboutToReplace, window, &QWidget::close);
}

}  // namespace tarrowby
