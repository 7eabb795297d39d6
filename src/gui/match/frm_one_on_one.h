#pragma once

#include <QDialog>

#include "gui/document/document_model.h"
#include "gui/platform/services.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarrowby {

// The match card: two wrestlers, the number of moves and how the winner is
// decided. Ok plays the match once and closes the card.
class frmOneOnOne : public QDialog {
    Q_OBJECT
  public:
    frmOneOnOne(DocumentModel& model, Services& services, QWidget* parent = nullptr);

  public slots:
    void Ok();

  private:
    // Both wrestler boxes list the roster's names in document order. They
    // follow the roster while the card is open: a wrestler picked from the
    // list stays picked, under his new name when he is renamed; a typed
    // text stays as typed.
    void FillWrestlers();
    // The wrestler named in `box`, or nothing after telling the user.
    std::optional<Position> Wrestler(QComboBox* box, const QString& label);

    DocumentModel& model_;
    Services& services_;
    std::vector<RecordId> ids_;  // the wrestler of each entry of the boxes

    QComboBox* cmbWres1_;
    QComboBox* cmbWres2_;
    QLineEdit* txtMoves_;
    QComboBox* cmbWinner_;
    QComboBox* cmbEnding_;
    QPushButton* Command1_;
    QPushButton* Command2_;
};

}  // namespace tarrowby
