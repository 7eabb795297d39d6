#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "gui/document/document_model.h"
#include "gui/platform/services.h"
#include "gui/roster/edit_session.h"

class QDialog;
class QWidget;

namespace tarrowby {

// The wrestler and title editors, one at a time. They belong to the main
// window, not to the roster list, so an editor stays open (and its Ok
// stores) when the roster list is closed.
class RosterEditors : public QObject {
    Q_OBJECT
  public:
    RosterEditors(DocumentModel& model, EditSession& session, Services& services, QWidget* owner);

    // The editor that is open, if any.
    QDialog* OpenEditor() const;
    // The record the open editor was opened on, if it edits one.
    std::optional<std::pair<RecordKind, RecordId>> Editing() const;

    // Opens the editor of `kind` on `record`, or on a new record; when an
    // editor is open already, brings it forward instead.
    void Open(RecordKind kind, std::optional<RecordId> record);
    // The roster list of `kind` is shown (the session says so).
    void ListShown(RecordKind kind);

  signals:
    // An editor closed, by Ok, Cancel, Esc or its close box alike. `record`
    // is the record it edited or added, nothing when it added none.
    void editorClosed(tarrowby::RecordKind kind, std::optional<tarrowby::RecordId> record);

  private:
    // What the roster windows do, as the edit session records it: the
    // list of `kind` shown, or an editor opened (on a new record, or on
    // `record`), or an editor's record stored. The session's one writer.
    enum class Step { ListShown, EditorOpened, Stored };
    void WriteSession(Step step, RecordKind kind, std::optional<RecordId> record = {});

    DocumentModel& model_;
    EditSession& session_;
    Services& services_;
    QWidget* owner_;
    QPointer<QDialog> editor_;
    RecordKind kind_ = RecordKind::Wrestler;
    std::optional<RecordId> editing_;
};

}  // namespace tarrowby
