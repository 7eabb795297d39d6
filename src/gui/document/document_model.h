#pragma once

#include <QObject>
#include <string>

class QWidget;

#include "core/document/federation_document.h"
#include "core/match/match_report.h"
#include "core/platform/random_source.h"

namespace tarrowby {

enum class RecordKind { Wrestler, Title };

// The one federation document of a run and the only way a window changes
// it. Every change sets Modified and is announced, so every window can
// follow the document instead of re-reading it. Windows keep records by
// their RecordId, which survives other records' removal.
class DocumentModel : public QObject {
    Q_OBJECT
  public:
    explicit DocumentModel(QObject* parent = nullptr);

    const FederationDocument& doc() const { return doc_; }

    // The start-up document (File > New).
    void New();
    // Reads the file and, only when it was read whole, replaces the document
    // with it (FedPath = path, Modified = no). On failure nothing changes.
    Status Open(const std::string& path);
    // Writes the document to `path`; on success FedPath = path, Modified = no.
    Status Save(const std::string& path);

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

    FederationDocument doc_;
};

// The rule for windows that work on the document's records: they close
// when the document is about to be replaced (New, Open).
void CloseWhenReplaced(QWidget* window, const DocumentModel& model);

}  // namespace tarrowby
