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
    if (!editor_ || !editing_) {
        return std::nullopt;
    }
    return std::pair{kind_, *editing_};
}

void RosterEditors::OpenFromSession() {
    if (editor_) {
        BringForward(editor_);
        return;
    }
    kind_ = session_.RosterKind == "Titles" ? RecordKind::Title : RecordKind::Wrestler;
    const bool wrestler = kind_ == RecordKind::Wrestler;
    editing_.reset();
    if (session_.EditMode == "edit") {
        editing_ = wrestler ? session_.WrestlerEditIndex : session_.TitleEditIndex;
    }
    RecordEditor* editor = nullptr;
    if (wrestler) {
        editor = new frmWrestler(model_, services_, editing_, owner_);
    } else {
        editor = new frmTitles(model_, services_, editing_, owner_);
    }
    // Every way out ends here: Ok, Cancel, Esc and the close box.
    connect(editor, &QDialog::finished, this, [this, editor, wrestler](int result) {
        if (result == QDialog::Accepted) {
            (wrestler ? session_.WrestlerEditIndex : session_.TitleEditIndex).reset();
        }
        if (editor_ == editor) {
            editor_ = nullptr;
        }
        emit editorClosed(wrestler ? RecordKind::Wrestler : RecordKind::Title, editor->Record());
    });
    editor_ = editor;
    BringForward(editor);
}

}  // namespace tarrowby
