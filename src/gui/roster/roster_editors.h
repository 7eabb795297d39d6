#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <utility>

#include "core/document/edit_session.h"
#include "gui/document/document_lists.h"
#include "gui/platform/services.h"

class QDialog;
class QWidget;

namespace tarrowby {

// The wrestler and title editors, one at a time, and the edit session they
// keep: its one writer and the one place that says which kind the roster
// list shows and which record the open editor edits. They belong to the
// main window, not to the roster list, so an editor stays open (and its Ok
// stores) when the roster list is closed.
class RosterEditors : public QObject {
    Q_OBJECT
  public:
    RosterEditors(DocumentModel& model, DocumentLists& lists, EditSession& session,
                  Services& services, QWidget* owner);

    // The editor that is open, if any.
    QDialog* OpenEditor() const;
    // The record the open editor was opened on, if it edits one.
    std::optional<std::pair<RecordKind, RecordId>> Editing() const;

    // Opens the editor of `kind` on `record`, or on a new record; when an
    // editor is open already, brings it forward instead.
    void Open(RecordKind kind, std::optional<RecordId> record);
    // The roster list is shown for `kind` (the session says so), and the
    // kind it shows as the session says.
    void ListShown(RecordKind kind);
    RecordKind ListKind() const;

  signals:
    // An editor closed, by Ok, Cancel, Esc or its close box alike. `record`
    // is the record it edited or added, nothing when it added none.
    void editorClosed(tarrowby::RecordKind kind, std::optional<tarrowby::RecordId> record);

  private:
    // What the roster windows do, as the edit session records it: the
    // list of `kind` shown, or an editor opened (on a new record, or on
    // `record`), or an editor's record stored.
    enum class Step { ListShown, EditorOpened, Stored };
    void WriteSession(Step step, RecordKind kind, std::optional<RecordId> record = {});

    DocumentModel& model_;
    DocumentLists& lists_;
    EditSession& session_;
    Services& services_;
    QWidget* owner_;
    QPointer<QDialog> editor_;
    RecordKind kind_ = RecordKind::Wrestler;  // the open editor's
};

}  // namespace tarrowby
