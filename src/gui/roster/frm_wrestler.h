#pragma once

#include <QDialog>
#include <optional>

#include "gui/document/document_model.h"
#include "gui/platform/services.h"
#include "gui/platform/unstored_changes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tarrowby {

// The wrestler editor: one wrestler's sixteen fields. Opened on a new
// wrestler or on the record with identity `record`. Ok stores what the user
// changed and closes; Cancel, Esc and the close box close without storing.
// However it closes, it ends in `finished`.
class frmWrestler : public QDialog, public UnstoredChanges {
    Q_OBJECT
  public:
    frmWrestler(DocumentModel& model, Services& services, std::optional<RecordId> record,
                QWidget* parent = nullptr);

    // The record this editor worked on: the one it was opened on, or the one
    // its Ok added; nothing for a new wrestler not stored.
    std::optional<RecordId> Record() const { return record_; }

    // What the user changed in the controls since they were filled.
    bool HasUnstoredChanges() const override;
    QString UnstoredWhere() const override;
    bool StoreChanges() override;

  public slots:
    // Stores what the user changed and closes; false, with the reason
    // told, when it stores nothing.
    bool Ok();
    void Browse();

  private:
    void Build();
    void FillTitles();
    void Put(const WrestlerRecord& w);
    // What the controls show, field by field in file order.
    QStringList Shown() const;

    DocumentModel& model_;
    Services& services_;
    std::optional<RecordId> record_;
    WrestlerRecord opened_;
    QStringList shownAtLoad_;

    QLineEdit* txtName_;
    QLineEdit* txtTown_;
    QComboBox* cmbAlign_;
    QLineEdit* txtIntro_;
    QComboBox* cmbManager_;
    QLineEdit* txtMoveList_;
    QPushButton* cmdBrowse_;
    QLabel* Label14_;
    QComboBox* cmbTitle_;
    QLineEdit* txtFinisher_;
    QComboBox* cmbType_;
    QLineEdit* txtHeight_;
    QLineEdit* txtWeight_;
    QGroupBox* Frame3_;
    QScrollBar* Strength_Scroll_;
    QGroupBox* Frame4_;
    QScrollBar* Charisma_Scroll_;
    QLineEdit* txtWins_;
    QLineEdit* txtLosses_;
    QPushButton* cmdHTML_;
    QPushButton* cmdEXPORT_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};

}  // namespace tarrowby
