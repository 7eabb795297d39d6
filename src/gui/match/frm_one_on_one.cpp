#include "gui/match/frm_one_on_one.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/match/match_report.h"
#include "gui/widgets/any_digits.h"
#include "gui/widgets/control_habits.h"
#include "gui/widgets/desktop_font.h"
#include "gui/widgets/typed_combo_box.h"
#include "gui/windows/finish_window.h"
#include "gui/windows/scrolling_body.h"

namespace tarrowby {
frmOneOnOne::frmOneOnOne(DocumentModel& model, DocumentLists& lists, Services& services,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      model_(model),
      services_(services) {
    setObjectName(QStringLiteral("frmOneOnOne"));
    TakeControlHabits(this);
    setWindowTitle(QStringLiteral("Book Card"));
    setAttribute(Qt::WA_DeleteOnClose);

    firstWrestler_ = NewTypedComboBox("cmbWres1", this);
    secondWrestler_ = NewTypedComboBox("cmbWres2", this);
    auto* vs = new QLabel(QStringLiteral("VS"), this);
    vs->setObjectName(QStringLiteral("lblVS"));
    QFont vsFont(QStringLiteral("Verdana"));
    vsFont.setPointSizeF(DesktopPoints(12));
    vsFont.setBold(true);
    vs->setFont(vsFont);
    vs->setAlignment(Qt::AlignCenter);

    auto* options = new QGroupBox(QStringLiteral("Match Options"), this);
    options->setObjectName(QStringLiteral("fraOptions"));
    moveCount_ = new QLineEdit(QStringLiteral("45"), options);
    TakeDigitsOfAnyScript(moveCount_);
    moveCount_->setObjectName(QStringLiteral("txtMoves"));
    winner_ = NewTypedComboBox("cmbWinner", options);
    ending_ = NewTypedComboBox("cmbEnding", options);
    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command2"));

    auto* card = new QGridLayout;
    auto* label1 = new QLabel(QStringLiteral("Wrestler 1"), this);
    label1->setBuddy(firstWrestler_);
    auto* label2 = new QLabel(QStringLiteral("Wrestler 2"), this);
    label2->setBuddy(secondWrestler_);
    card->addWidget(label1, 0, 0);
    card->addWidget(firstWrestler_, 1, 0);
    card->addWidget(vs, 1, 1);
    card->addWidget(label2, 0, 2);
    card->addWidget(secondWrestler_, 1, 2);
    auto* form = new QFormLayout(options);
    form->addRow(QStringLiteral("# of Moves"), moveCount_);
    form->addRow(QStringLiteral("Winner"), winner_);
    form->addRow(QStringLiteral("Match Ending"), ending_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(ScrollingBody(this));
    layout->addLayout(card);
    layout->addWidget(options);
    AddBelowBody(this, buttons);  // in view however the rest scrolls

    // Sorted lists, in the order a case-blind sort gives.
    winner_->addItems(
        {QStringLiteral("Random"), QStringLiteral("Wrestler 1"), QStringLiteral("Wrestler 2")});
    winner_->setCurrentIndex(0);
    // Both wrestler boxes are views of the roster in table order: they
    // follow it while the card is open, a wrestler picked staying picked
    // under his name as it is now.
    for (QComboBox* box : {firstWrestler_, secondWrestler_}) {
        box->setModel(&lists.Table(RecordKind::Wrestler));
        KeepTextAsRowsGo(box);
    }
    firstWrestler_->setCurrentIndex(0);
    secondWrestler_->setCurrentIndex(1);
    ending_->addItems(
        {QStringLiteral("Double DQ"), QStringLiteral("DQ"), QStringLiteral("Finisher In Ring")});
    ShowChoice(ending_, QStringLiteral("Finisher In Ring"));

    connect(ok_, &QPushButton::clicked, this, &frmOneOnOne::Ok);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    CloseWhenReplaced(this, model_);

    FinishWindow(this);
}

// Looks the wrestler up by the text in the box, not by its row, so the name shown is what counts.
// Text the codec cannot store is treated like an unknown name: both give the same message and an
// empty result. A position that is found is turned into the RecordId that PlayMatch takes.
std::optional<RecordId> frmOneOnOne::Wrestler(QComboBox* box, const QString& label) {
    std::optional<std::string> name = services_.codec.ToStored(box->currentText());
    std::optional<Position> found = name ? model_.doc().FindWrestlerByName(*name) : std::nullopt;
    if (found) {
        return model_.doc().WrestlerId(*found);
    }
    {
        TellProblem(
            services_.messages, this,
            QStringLiteral("%1 \"%2\" is not on the roster. Please pick a wrestler from the list.")
                .arg(label, ExcerptOf(box->currentText())));
    }
    return std::nullopt;
}

void frmOneOnOne::Ok() {
    // Wrestler has already told the user when it returns nothing, so Ok just stops.
    std::optional<RecordId> p = Wrestler(firstWrestler_, QStringLiteral("Wrestler 1"));
    if (!p) {
        return;
    }
    std::optional<RecordId> q = Wrestler(secondWrestler_, QStringLiteral("Wrestler 2"));
    if (!q) {
        return;
    }
    std::optional<WinnerChoice> choice = ParseWinnerChoice(winner_->currentText().toStdString());
    if (!choice) {
        TellProblem(services_.messages, this,
                    QStringLiteral("The winner must be Random, Wrestler 1 or Wrestler 2."));
        return;
    }
    bool number = false;
    // toInt clears `number` for text that is no whole int: an empty box, "4.5", "12a" or a value
    // too large for int. " 7 " is trimmed and gives 7. Values such as 0 and -3 do convert, and the
    // range check stops them.
    const int moves = moveCount_->text().trimmed().toInt(&number);
    if (!number || moves < 1 || moves > kMaxCount) {
        TellProblem(services_.messages, this,
                    QStringLiteral("The number of moves must be a whole number from 1 to %1.")
                        .arg(kMaxCount));
        return;
    }
    Status status =
        model_.PlayMatch(*p, *q, moves, *choice, services_.random, services_.folder.Path());
    if (!status.ok()) {
        TellProblem(
            services_.messages, this,
            QStringLiteral("The match was not completed: %1.").arg(FromReason(status.reason())));
        return;
    }
    // Shown before accept, while the card is still there to be the message's parent; accept then
    // closes the card.
    services_.messages.Show(this, QStringLiteral("Match Complete!!!"), kMessageTitle,
                            MessageButtons::Ok, MessageIcon::None);
    accept();
}

}  // namespace tarrowby
