#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

#include "core/document/federation_document.h"
#include "core/document/record_kind.h"
#include "core/match/match_report.h"
#include "core/platform/file_system.h"
#include "core/platform/random_source.h"

namespace tarrowby {

// The records the program's lists show, and the one contract by which they
// hear of every change: what the lists (NameListModel, TitleChoices) and
// the windows read and follow. The document model is its implementation;
// tests drive the lists with scripted ones.
//
// The notices come in pairs: the about-to notice while the document is
// still as it was (every record readable as before), the done notice once
// it is as it will be. Each change is announced once, by one pair:
// - recordsAboutToBeAdded / recordsAdded: the records of `kind` at table
//   positions first..last (from 1) come, at the end of their table (a
//   table is never sorted; records are only appended). One Add is one
//   record; a source may add several at once.
// - recordsAboutToBeRemoved / recordsRemoved: the records at first..last
//   go; the records after them move up, keeping their identities.
// - recordAboutToChange / recordChanged: fields of the record with
//   identity `id` change in place, a bit of `fields` for each (FieldMask,
//   from the record's field list); its position stays. A match changes
//   its winner's Wins and its loser's Losses (one record's both when a
//   wrestler met himself): the about-to notice of each, both stored, then
//   the done notice of each.
// - aboutToReplace / replaced: New or Open replaces the whole document;
//   every identity of before is gone. Windows working on records close at
//   aboutToReplace (CloseWhenReplaced); the lists are reset at replaced
//   (nothing runs between the two but the replacement itself).
// - federationChanged: the federation's own settings changed (also after
//   a replacement).
// - modifiedChanged and pathChanged: the model's own state.
// A listener follows only the notices and kinds that concern it, and reads
// through this interface only; no list is told anything another way.
class RecordSource : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // The number of records of a kind.
    virtual int Count(RecordKind kind) const = 0;
    // Field `field` (its index in the record's field list) of the record at
    // table position p (1..Count), valid until the next change.
    virtual std::string_view FieldAt(RecordKind kind, Position p, size_t field) const = 0;
    // The identity of the record at p, and where the record with `id` is
    // now (nothing once it has gone).
    virtual RecordId IdAt(RecordKind kind, Position p) const = 0;
    virtual std::optional<Position> PositionOf(RecordKind kind, RecordId id) const = 0;

    // The name of the record at p: its kind's name field.
    std::string_view NameAt(RecordKind kind, Position p) const;

  signals:
    void recordsAboutToBeAdded(tarrowby::RecordKind kind, int first, int last);
    void recordsAdded(tarrowby::RecordKind kind, int first, int last);
    void recordsAboutToBeRemoved(tarrowby::RecordKind kind, int first, int last);
    void recordsRemoved(tarrowby::RecordKind kind, int first, int last);
    void recordAboutToChange(tarrowby::RecordKind kind, tarrowby::RecordId id,
                             tarrowby::FieldMask fields);
    void recordChanged(tarrowby::RecordKind kind, tarrowby::RecordId id,
                       tarrowby::FieldMask fields);
    void aboutToReplace();
    void replaced();
    void federationChanged();
    void modifiedChanged(bool modified);
    void pathChanged();
};

// The one federation document of a run and the only way a window changes
// it. It owns whether the document changed since it was opened and the
// file it came from. Windows name records by their RecordId, which
// survives other records' removal. Every change sets Modified and is
// announced as RecordSource says, once; the lists the windows show are
// made beside it (DocumentLists) and hear of it only so.
class DocumentModel final : public RecordSource {
    Q_OBJECT
  public:
    explicit DocumentModel(QObject* parent = nullptr);

    const FederationDocument& doc() const { return doc_; }
    // Whether the document changed since start-up, New, Open or Save.
    bool Modified() const { return modified_; }
    // The federation file's path in the system's own bytes; empty when
    // there is none.
    const std::string& Path() const { return path_; }

    int Count(RecordKind kind) const override;
    std::string_view FieldAt(RecordKind kind, Position p, size_t field) const override;
    RecordId IdAt(RecordKind kind, Position p) const override;
    std::optional<Position> PositionOf(RecordKind kind, RecordId id) const override;

    // The start-up document (File > New).
    void New();
    // Reads the file and, only when it was read whole, replaces the document
    // with it (Path = path, Modified = no). On failure nothing changes.
    Status Open(const std::string& path);
    // Writes the document to `path`; on success Path = path, Modified = no.
    // A save that happened but may not last (see Status::Undurable) sets
    // Path and leaves Modified as it was.
    Status Save(const std::string& path);
    // Whether the file at Path no longer holds what this document was read
    // from or last written to (another program, or another copy of this
    // one, wrote it since). A file that was only touched, or written again
    // with the same bytes, is no change; nor is a file that has gone.
    bool ChangedOnDisk() const;

    // Every roster kind alike (Record is one of RosterKinds).
    // Add appends a record; `id` receives its identity. Refused at the
    // limit, changing nothing.
    template <class Record>
    Status Add(Record record, RecordId* id = nullptr);
    // An editor's Ok: writes into record `id` the fields the user changed
    // (`edited` against `opened`, what the editor was opened on) over what
    // the record holds now. Refused, changing nothing, once the record has
    // gone.
    template <class Record>
    Status Update(RecordId id, const Record& opened, const Record& edited);
    // Removes the record; one that has gone already is no change.
    template <class Record>
    void Remove(RecordId id);

    // The same as Update for the current federation; a document without one
    // gets one.
    Status UpdateFederation(const FederationRecord& opened, const FederationRecord& edited);

    // Plays a match between two wrestlers (maybe the same one) and records
    // its result (see GenerateMatchReport).
    Status PlayMatch(RecordId first, RecordId second, int moves, WinnerChoice choice,
                     RandomSource& random, const std::string& folder);

  private:
    void SetModified(bool modified);
    void SetPath(const std::string& path);
    // Around replacing the whole document.
    void BeginReplace();
    void EndReplace();
    // Changes the fields `fields` of record `id` at p to `changed`'s.
    template <class Record>
    void Change(RecordId id, Position p, Record changed, FieldMask fields);

    FederationDocument doc_;
    bool modified_ = false;
    std::string path_;
    // The file at Path as it was when read or written.
    std::optional<FileVersion> version_;
};

// The rule for windows that work on the document's records: they close
// when the document is about to be replaced (New, Open).
void CloseWhenReplaced(QWidget* window, const RecordSource& source);

// The model's changes of records, alike for every roster kind.

template <class Record>
Status DocumentModel::Add(Record record, RecordId* id) {
    constexpr RecordKind kind = Kind<Record>::kKind;
    if (Status room = doc_.RoomFor<Record>(); !room.ok()) {
        return room;
    }
    const int p = doc_.Count<Record>() + 1;
    emit recordsAboutToBeAdded(kind, p, p);
    const Status status = doc_.Add(std::move(record));
    emit recordsAdded(kind, p, p);
    if (id) {
        *id = doc_.IdAt<Record>(p);
    }
    SetModified(true);
    return status;
}

template <class Record>
void DocumentModel::Change(RecordId id, Position p, Record changed, FieldMask fields) {
    constexpr RecordKind kind = Kind<Record>::kKind;
    emit recordAboutToChange(kind, id, fields);
    doc_.Set(p, std::move(changed));
    emit recordChanged(kind, id, fields);
}

template <class Record>
Status DocumentModel::Update(RecordId id, const Record& opened, const Record& edited) {
    const std::optional<Position> at = doc_.Find<Record>(id);
    if (!at) {
        return Status::Error(
            "it is no longer in the federation (it was removed, or another file was opened)");
    }
    const Record current = doc_.Get<Record>(*at);
    Record merged = MergeEdit(current, opened, edited);
    const FieldMask fields = ChangedFields(current, merged);
    Change(id, *at, std::move(merged), fields);
    SetModified(true);
    return Status::Ok();
}

template <class Record>
void DocumentModel::Remove(RecordId id) {
    constexpr RecordKind kind = Kind<Record>::kKind;
    const std::optional<Position> at = doc_.Find<Record>(id);
    if (!at) {
        return;
    }
    emit recordsAboutToBeRemoved(kind, *at, *at);
    doc_.RemoveAt<Record>(*at);
    emit recordsRemoved(kind, *at, *at);
    SetModified(true);
}

}  // namespace tarrowby
