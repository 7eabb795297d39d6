#pragma once

#include <QDialog>
#include <optional>

#include "gui/document/document_model.h"
#include "gui/platform/services.h"
#include "gui/platform/unstored_changes.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarrowby {

// The title editor: a title's name and kind (singles or team). Opened on a
// new title or on the record with identity `record`; ends in `finished`
// however it closes.
class frmTitles : public QDialog, public UnstoredChanges {
    Q_OBJECT
  public:
    frmTitles(DocumentModel& model, Services& services, std::optional<RecordId> record,
              QWidget* parent = nullptr);

    // The record it worked on: the one it was opened on, or the one its Ok
    // added; nothing for a new title not stored.
    std::optional<RecordId> Record() const { return record_; }

    // What the user changed in the controls since they were filled.
    bool HasUnstoredChanges() const override;
    QString UnstoredWhere() const override;
    bool StoreChanges() override;

  public slots:
    // Stores what the user changed and closes; false, with the reason
    // told, when it stores nothing.
    bool Ok();

  private:
    QStringList Shown() const;

    DocumentModel& model_;
    Services& services_;
    std::optional<RecordId> record_;
    TitleRecord opened_;
    QStringList shownAtLoad_;

    QLineEdit* txtTitle_;
    QRadioButton* Option1_;
    QRadioButton* Option2_;
    QPushButton* Command1_;
    QPushButton* cmdCancel_;
};

}  // namespace tarrowby
