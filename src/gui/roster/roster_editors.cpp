/*
 * Keeps at most one record editor open and writes the edit session to match. Open records the
 * step, makes the editor that goes with the kind and listens for its `finished` signal, which
 * clears editor_ and passes the record on through editorClosed. ForKind hands each lambda the
 * types that belong to a kind.
 */
#include "gui/roster/roster_editors.h"

#include "gui/roster/frm_titles.h"
#include "gui/roster/frm_wrestler.h"
#include "gui/windows/placement.h"

namespace tarrowby {

RosterEditors::RosterEditors(DocumentModel& model, EditSession& session, Services& services,
                             QWidget* owner)
    : QObject(owner), model_(model), session_(session), services_(services), owner_(owner) {}

QDialog* RosterEditors::OpenEditor() const {
    return editor_;
}

std::optional<std::pair<RecordKind, RecordId>> RosterEditors::Editing() const {
    // editing_ keeps its value after the editor has closed, so editor_ has to be asked as well. An
    // editor on a new record gives nothing.
    if (!editor_ || !editing_) {
        return std::nullopt;
    }
    return std::pair{kind_, *editing_};
}

void RosterEditors::ListShown(RecordKind kind) {
    WriteSession(Step::ListShown, kind);
}

void RosterEditors::WriteSession(Step step, RecordKind kind, std::optional<RecordId> record) {
    ForKind(kind, [&](auto traits) {
        using Slot = SessionSlot<typename decltype(traits)::Record>;
        std::optional<RecordId>& edited = session_.*Slot::kRecord;
        switch (step) {
            case Step::ListShown:
                session_.RosterKind = Slot::kKind;
                break;
            case Step::EditorOpened:
                session_.RosterKind = Slot::kKind;
                session_.EditMode = record ? "edit" : "new";
                if (record) {
                    edited = record;
                }
                break;
            // Reached only when an editor was accepted; after Cancel the slot keeps its record.
            case Step::Stored:
                edited.reset();
                break;
        }
    });
}

void RosterEditors::Open(RecordKind kind, std::optional<RecordId> record) {
    if (editor_) {
        BringForward(editor_);
        return;
    }
    kind_ = kind;
    editing_ = record;
    WriteSession(Step::EditorOpened, kind, record);
    RecordEditor* editor = ForKind(kind, [&](auto traits) -> RecordEditor* {
        using Editor = typename decltype(traits)::Editor;
        return new Editor(model_, services_, editing_, owner_);
    });
    // Every way out ends here: Ok, Cancel, Esc and the close box.
    connect(editor, &QDialog::finished, this, [this, editor, kind](int result) {
        if (result == QDialog::Accepted) {
            WriteSession(Step::Stored, kind);
        }
        // Cleared before the signal, so that a slot of editorClosed can open another editor at
        // once. The closed dialog can still be asked for its Record, as Qt leaves its deletion to
        // the event loop.
        if (editor_ == editor) {
            editor_ = nullptr;
        }
        emit editorClosed(kind, editor->Record());
    });
    editor_ = editor;
    BringForward(editor);
}

}  // namespace tarrowby
