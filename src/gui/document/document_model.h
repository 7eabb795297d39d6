#pragma once

#include <QObject>
#include <array>
#include <optional>
#include <string>

class QWidget;

#include "core/document/federation_document.h"
#include "core/match/match_report.h"
#include "core/platform/file_system.h"
#include "core/platform/random_source.h"
#include "core/names/sorted_order.h"
#include "gui/document/record_kinds.h"
#include "gui/document/roster_list.h"
#include "gui/platform/text_codec.h"

namespace tarrowby {

// The one federation document of a run and the only way a window changes
// it. It owns whether the document changed since it was opened and the
// file it came from. Windows name records by their RecordId, which
// survives other records' removal.
//
// Every change sets Modified and is announced, each kind of news on one
// channel only, so every window can follow the document instead of
// re-reading it:
// - the records' coming, going and order: the row signals of the lists
//   (RosterList, Qt item models) this model keeps, row by row, as it changes
//   the document; a row gives its record's identity and position. A list
//   is reset when New or Open replaces the whole document.
// - what the rows cannot say, which fields of a record changed: the
//   model's recordChanged, with the record's kind, identity and a mask of
//   its changed fields; and federationChanged for the federation's options.
// - aboutToReplace, before New or Open replaces the whole document, for
//   the windows that close then; modifiedChanged and pathChanged.
class DocumentModel : public QObject {
    Q_OBJECT
  public:
    // `codec` turns record text into what the windows show.
    explicit DocumentModel(const TextCodec& codec, QObject* parent = nullptr);

    const FederationDocument& doc() const { return doc_; }
    // Whether the document changed since start-up, New, Open or Save.
    bool Modified() const { return modified_; }
    // The federation file's path in the system's own bytes; empty when
    // there is none.
    const std::string& Path() const { return path_; }
    const TextCodec& Codec() const { return codec_; }

    // Each table's records in the order of every sorted list.
    const SortedOrder& Sorted(RecordKind kind) const;
    // A table's names as a Qt list, in sorted order or in table order.
    RosterList* SortedList(RecordKind kind) const;
    RosterList* TableList(RecordKind kind) const;
    // The table position (from 1) of a record; nothing once it has gone.
    std::optional<Position> PositionOf(RecordKind kind, RecordId id) const;

    // The start-up document (File > New).
    void New();
    // Reads the file and, only when it was read whole, replaces the document
    // with it (Path = path, Modified = no). On failure nothing changes.
    Status Open(const std::string& path);
    // Writes the document to `path`; on success Path = path, Modified = no.
    Status Save(const std::string& path);
    // Whether the file at Path no longer holds what this document was read
    // from or last written to (another program, or another copy of this
    // one, wrote it since). A file that was only touched, or written again
    // with the same bytes, is no change; nor is a file that has gone.
    bool ChangedOnDisk() const;

    // Wrestlers and titles alike (Record is WrestlerRecord or TitleRecord).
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

  signals:
    // New or a successful Open is about to replace the whole document:
    // windows working on records close first.
    void aboutToReplace();

    // Fields of record `id` changed (a bit of `fields` for each; see
    // FieldMask), announced once its rows have followed.
    void recordChanged(tarrowby::RecordKind kind, tarrowby::RecordId id,
                       tarrowby::FieldMask fields);
    void federationChanged();

    void modifiedChanged(bool modified);
    void pathChanged();

  private:
    void SetModified(bool modified);
    void SetPath(const std::string& path);

    // The parts of each kind of record the lists follow.
    struct Table {
        SortedOrder sorted{NameAt{}};  // given its names as the model is made
        RosterList* sortedList = nullptr;
        RosterList* tableList = nullptr;
    };
    Table& TableOf(RecordKind kind);
    const Table& TableOf(RecordKind kind) const;
    // Begins and ends a reset of every list, around replacing the document.
    void BeginReplace();
    void EndReplace();
    void ResetSorted();

    // A record at p changed (its name maybe), around `store`, which writes
    // it into the document.
    template <class Store>
    void Changed(RecordKind kind, Position p, std::string_view oldName, std::string_view newName,
                 Store store);

    const TextCodec& codec_;
    FederationDocument doc_;
    bool modified_ = false;
    std::string path_;
    // The file at Path as it was when read or written.
    std::optional<FileVersion> version_;
    std::array<Table, kRecordKinds> tables_;  // by RecordKind
};

// The rule for windows that work on the document's records: they close
// when the document is about to be replaced (New, Open).
void CloseWhenReplaced(QWidget* window, const DocumentModel& model);

}  // namespace tarrowby
