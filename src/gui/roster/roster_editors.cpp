#include "gui/roster/roster_editors.h"

#include "gui/roster/roster_windows.h"
#include "gui/windows/placement.h"

namespace tarrowby {

RosterEditors::RosterEditors(DocumentModel& model, DocumentLists& lists, EditSession& session,
                             Services& services, QWidget* owner)
    : QObject(owner),
      model_(model),
      lists_(lists),
      session_(session),
      services_(services),
      owner_(owner) {}

QDialog* RosterEditors::OpenEditor() const {
    return editor_;
}

std::optional<std::pair<RecordKind, RecordId>> RosterEditors::Editing() const {
    if (!editor_ || session_.EditMode != "edit") {
        return std::nullopt;
    }
    const std::optional<RecordId> edited =
        ForKind(kind_, [this](auto kind) { return session_.*kind.kSessionSlot; });
    if (!edited) {
        return std::nullopt;
    }
    return std::pair{kind_, *edited};
}

void RosterEditors::ListShown(RecordKind kind) {
    WriteSession(Step::ListShown, kind);
}

RecordKind RosterEditors::ListKind() const {
    return KindNamed(session_.RosterKind).value_or(RecordKind::Wrestler);
}

void RosterEditors::WriteSession(Step step, RecordKind kind, std::optional<RecordId> record) {
    ForKind(kind, [&](auto k) {
        std::optional<RecordId>& edited = session_.*k.kSessionSlot;
        switch (step) {
            case Step::ListShown:
                session_.RosterKind = k.kSessionKind;
                break;
            case Step::EditorOpened:
                session_.RosterKind = k.kSessionKind;
                session_.EditMode = record ? "edit" : "new";
                if (record) {
                    edited = record;
                }
                break;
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
    WriteSession(Step::EditorOpened, kind, record);
    RecordEditor* editor = ForKind(kind, [&](auto k) -> RecordEditor* {
        using Editor = typename WindowsOf<decltype(k)>::Editor;
        return new Editor(model_, lists_, services_, record, owner_);
    });
    // Every way out ends here: Ok, Cancel, Esc and the close box.
    connect(editor, &QDialog::finished, this, [this, editor, kind](int result) {
        if (result == QDialog::Accepted) {
            WriteSession(Step::Stored, kind);
        }
        if (editor_ == editor) {
            editor_ = nullptr;
        }
        emit editorClosed(kind, editor->EditedId());
    });
    editor_ = editor;
    BringForward(editor);
}

}  // namespace tarrowby
