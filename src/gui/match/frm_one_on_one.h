#pragma once

#include <QDialog>

#include "core/document/federation_document.h"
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
    frmOneOnOne(FederationDocument& doc, Services& services, QWidget* parent = nullptr);

  public slots:
    void Ok();

  signals:
    // A match was played: the document changed.
    void matchPlayed();

  private:
    // The wrestler named in `box`, or nothing after telling the user.
    std::optional<Position> Wrestler(QComboBox* box, const QString& label);

    FederationDocument& doc_;
    Services& services_;

    QComboBox* cmbWres1_;
    QComboBox* cmbWres2_;
    QLineEdit* txtMoves_;
    QComboBox* cmbWinner_;
    QComboBox* cmbEnding_;
    QPushButton* Command1_;
    QPushButton* Command2_;
};

}  // namespace tarrowby
