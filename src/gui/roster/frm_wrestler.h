#pragma once

#include <optional>

#include "gui/roster/field_form.h"
#include "gui/roster/record_editor.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tarrowby {

// The wrestler editor: one wrestler's sixteen fields. Opened on a new
// wrestler or on the record with identity `record`. Ok stores what the user
// changed and closes; Cancel, Esc and the close box close without storing.
class frmWrestler : public RecordEditor {
    Q_OBJECT
  public:
    frmWrestler(DocumentModel& model, DocumentLists& lists, Services& services,
                std::optional<RecordId> record, QWidget* parent = nullptr);

  public slots:
    void Browse();

  protected:
    QStringList Shown() const override { return form_.Shown(); }
    std::optional<Status> Store() override;

  private:
    void Build();
    // The frame captions follow the bars.
    void ShowScales();
    // The move list box's path, for screen readers.
    void ShowMoveListPath();

    WrestlerRecord opened_;
    FieldForm<WrestlerRecord> form_;

    QPushButton* browse_;
    QLabel* hiddenPathLabel_;  // the old form's Label14: hidden and empty, kept for its name
    QGroupBox* strengthFrame_;
    QGroupBox* charismaFrame_;
    QPushButton* html_;
    QPushButton* export_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tarrowby
