#pragma once

#include <QObject>
#include <QStringList>
#include <string>

class QWidget;

#include "core/document/federation_document.h"
#include "core/match/match_report.h"
#include "core/platform/file_system.h"
#include "core/platform/random_source.h"
#include "core/roster/sorted_order.h"
#include "gui/platform/text_codec.h"

namespace tarrowby {

enum class RecordKind { Wrestler, Title };

// A table's records in the order of every sorted list, with their names as
// the windows show them, kept as the table changes: a list of the whole
// roster opens by copying one shared list, without sorting or converting.
template <class Record>
class SortedRoster {
  public:
    explicit SortedRoster(std::string Record::*key) : order_(key) {}

    void Reset(const std::vector<Record>& table, const TextCodec& codec) {
        order_.Reset(table);
        names_.clear();
        names_.reserve(static_cast<qsizetype>(table.size()));
        for (std::uint32_t p : order_.Positions()) {
            names_ << codec.ToDisplay(KeyOf(table[p]));
        }
    }
    void Added(const std::vector<Record>& table, const TextCodec& codec) {
        const size_t place = order_.Added(table);
        names_.insert(static_cast<qsizetype>(place), codec.ToDisplay(KeyOf(table.back())));
    }
    void Removed(size_t p) { names_.removeAt(static_cast<qsizetype>(order_.Removed(p))); }
    void Renamed(const std::vector<Record>& table, size_t p, const TextCodec& codec) {
        const auto [from, to] = order_.Renamed(table, p);
        names_.removeAt(static_cast<qsizetype>(from));
        names_.insert(static_cast<qsizetype>(to), codec.ToDisplay(KeyOf(table[p])));
    }

    // Positions from 0, and the names shown, in sorted order.
    const std::vector<std::uint32_t>& Positions() const { return order_.Positions(); }
    // Where record p (from 0) stands in the order, and its sort key.
    size_t PlaceOf(size_t p) const { return order_.PlaceOf(p); }
    const std::string& KeyAt(size_t p) const { return order_.KeyAt(p); }
    const QStringList& Names() const { return names_; }

  private:
    const std::string& KeyOf(const Record& record) const { return record.*order_.Key(); }

    SortedOrder<Record> order_;
    QStringList names_;
};

// The one federation document of a run and the only way a window changes
// it. Every change sets Modified and is announced, so every window can
// follow the document instead of re-reading it. Windows keep records by
// their RecordId, which survives other records' removal.
class DocumentModel : public QObject {
    Q_OBJECT
  public:
    // `codec` turns record text into what the windows show.
    explicit DocumentModel(const TextCodec& codec, QObject* parent = nullptr);

    const FederationDocument& doc() const { return doc_; }

    // The wrestlers (by Name) and titles (by Title) in the order of every
    // sorted list; kept as the document changes.
    const SortedRoster<WrestlerRecord>& SortedWrestlers() const { return sortedWrestlers_; }
    const SortedRoster<TitleRecord>& SortedTitles() const { return sortedTitles_; }

    // The start-up document (File > New).
    void New();
    // Reads the file and, only when it was read whole, replaces the document
    // with it (FedPath = path, Modified = no). On failure nothing changes.
    Status Open(const std::string& path);
    // Writes the document to `path`; on success FedPath = path, Modified = no.
    Status Save(const std::string& path);
    // Whether the file at FedPath is no longer the one this document was
    // read from or last written to (another program, or another copy of
    // this one, wrote it since). A file that has gone is no change.
    bool ChangedOnDisk() const;

    // Appends a record; `id` receives its identity. Refused at the limit.
    Status AddWrestler(WrestlerRecord record, RecordId* id = nullptr);
    Status AddTitle(TitleRecord record, RecordId* id = nullptr);

    // An editor's Ok: writes into record `id` the fields the user changed
    // (`edited` against `opened`, what the editor was opened on) over what
    // the record holds now. Refused, changing nothing, once the record has
    // gone.
    Status UpdateWrestler(RecordId id, const WrestlerRecord& opened, const WrestlerRecord& edited);
    Status UpdateTitle(RecordId id, const TitleRecord& opened, const TitleRecord& edited);
    // The same for the current federation; a document without one gets one.
    Status UpdateFederation(const FederationRecord& opened, const FederationRecord& edited);

    // Removes the record at position p (1..count; anything else is ignored).
    void Remove(RecordKind kind, Position p);

    // Plays a match between the wrestlers at p and q and records its result
    // (see GenerateMatchReport).
    Status PlayMatch(Position p, Position q, int moves, WinnerChoice choice, RandomSource& random,
                     const std::string& folder);

  signals:
    // New or a successful Open is about to replace the whole document, and
    // has replaced it: windows working on records close first.
    void aboutToReplace();
    void replaced();

    void recordAdded(tarrowby::RecordKind kind, tarrowby::RecordId id);
    void recordChanged(tarrowby::RecordKind kind, tarrowby::RecordId id);
    // Announced once the record has gone.
    void recordRemoved(tarrowby::RecordKind kind, tarrowby::RecordId id);
    void federationChanged();

    void modifiedChanged(bool modified);
    void pathChanged();

  private:
    void SetModified(bool modified);
    void SetPath(const std::string& path);

    void SortAll();

    const TextCodec& codec_;
    FederationDocument doc_;
    // The file at FedPath as it was when read or written.
    std::optional<FileStamp> stamp_;
    SortedRoster<WrestlerRecord> sortedWrestlers_{&WrestlerRecord::Name};
    SortedRoster<TitleRecord> sortedTitles_{&TitleRecord::Title};
};

// The rule for windows that work on the document's records: they close
// when the document is about to be replaced (New, Open).
void CloseWhenReplaced(QWidget* window, const DocumentModel& model);

}  // namespace tarrowby
