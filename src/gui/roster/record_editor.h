#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

#include "gui/document/document_lists.h"
#include "gui/document/document_model.h"
#include "gui/platform/services.h"
#include "gui/windows/unstored_changes.h"

class QPushButton;

namespace tarrowby {

// The window flags of the program's editors: a title, a system menu and a
// close box, no maximise or minimise button.
Qt::WindowFlags EditorFlags();

// Ok and Cancel as the editors have them: "&Ok" the default button (Enter
// in a box), "&Cancel" the one Esc presses.
QPushButton* OkButton(const char* name, QWidget* parent);
QPushButton* CancelButton(const char* name, QWidget* parent);

// What the user is told when a record was not stored: "The wrestler was not
// stored: <why>."
QString NotStored(const QString& what, const Status& status);

// What the wrestler editor, the title editor and the federation options
// share: the record they were opened on and its identity, the changes the
// user made since it was put into the controls, Ok and its refusals, and
// one way out. Ok, Cancel, Esc and the close box all end in `finished`.
// Each editor adds only what is its own: its controls' layout, the store
// into the document, and checks of its own.
class RecordEditor : public QDialog, public UnstoredChanges {
    Q_OBJECT
  public:
    // The identity of the record it worked on: the one it was opened on, or
    // the one its Ok added; nothing for a new record not stored (and for the
    // federation).
    std::optional<RecordId> EditedId() const { return record_; }

    bool HasUnstoredChanges() const override { return Shown() != shownAtLoad_; }
    QString UnstoredWhere() const override { return where_; }
    bool StoreChanges() override { return Ok(); }

  public slots:
    // Stores what the user changed and closes; false, with the reason told,
    // when it stores nothing.
    bool Ok();

  protected:
    // `what` names the record in messages ("wrestler"); `where` names the
    // window in questions ("the wrestler editor"). `lists` are the
    // document's lists an editor may show.
    RecordEditor(DocumentModel& model, DocumentLists& lists, Services& services,
                 std::optional<RecordId> record, const QString& what, const QString& where,
                 QWidget* parent);

    // What the controls show, field by field.
    virtual QStringList Shown() const = 0;
    // Stores the edit into the document: the reason when the document
    // refused it, nothing when the editor refused it itself (and has told
    // the user why).
    virtual std::optional<Status> Store() = 0;

    // Ok and Cancel are wired, the window follows the document, and what
    // the controls show now counts as what was put into them. Called last
    // while the editor is made.
    void Finish(QPushButton* ok, QPushButton* cancel);

    const QStringList& ShownAtLoad() const { return shownAtLoad_; }

    // The record this editor was opened on, when the document still holds
    // it; `opened` stays as it is otherwise (a new record's start).
    template <class Record>
    void ReadOpened(Record& opened) const {
        if (record_) {
            if (std::optional<Position> at = model_.doc().Find<Record>(*record_)) {
                opened = model_.doc().Get<Record>(*at);
            }
        }
    }
    // Stores `edited` into the record this editor works on, or adds it as a
    // new record (which it then works on).
    template <class Record>
    Status StoreEdited(const Record& opened, const Record& edited) {
        if (record_) {
            return model_.Update(*record_, opened, edited);
        }
        RecordId added{};
        Status status = model_.Add(edited, &added);
        if (status.ok()) {
            record_ = added;
        }
        return status;
    }

    DocumentModel& model_;
    DocumentLists& lists_;
    Services& services_;
    std::optional<RecordId> record_;

  private:
    QString what_;
    QString where_;
    QStringList shownAtLoad_;
};

}  // namespace tarrowby
