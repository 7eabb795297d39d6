#pragma once

#include <QDialog>

#include "gui/document/document_model.h"
#include "gui/platform/services.h"
#include "gui/platform/unstored_changes.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tarrowby {

// The federation options: name, initials, owner, web page, the four report
// options and the report's colours, of the current federation (the last
// record). Ok stores what the user changed into that same record.
class frmFedOptions : public QDialog, public UnstoredChanges {
    Q_OBJECT
  public:
    frmFedOptions(DocumentModel& model, Services& services, QWidget* parent = nullptr);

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
    FederationRecord opened_;
    QStringList shownAtLoad_;

    QLineEdit* txtName_;
    QLineEdit* txtInitials_;
    QLineEdit* txtOwner_;
    QLineEdit* txtWebpage_;
    QCheckBox* chkHeaders_;
    QCheckBox* chkS_Results_;
    QCheckBox* chkF_Results_;
    QCheckBox* chkM_Ratings_;
    QLineEdit* txtBGColor_;
    QLineEdit* txtTXTColor_;
    QPushButton* Command1_;
    QPushButton* Command2_;
};

}  // namespace tarrowby
