#pragma once

#include <QDialog>

#include "gui/document/document_lists.h"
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
    frmOneOnOne(DocumentModel& model, DocumentLists& lists, Services& services,
                QWidget* parent = nullptr);

  public slots:
    void Ok();

  private:
    // The first wrestler with the name in `box`, or nothing after telling
    // the user.
    std::optional<RecordId> Wrestler(QComboBox* box, const QString& label);

    DocumentModel& model_;
    Services& services_;

    QComboBox* firstWrestler_;
    QComboBox* secondWrestler_;
    QLineEdit* moveCount_;
    QComboBox* winner_;
    QComboBox* ending_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tarrowby
