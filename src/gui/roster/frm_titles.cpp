#include "gui/roster/frm_titles.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/platform/window_helpers.h"
#include "gui/roster/record_form.h"

namespace tarrowby {
namespace {

const QStringList kLabels = {QStringLiteral("Title"), QStringLiteral("Singles"),
                             QStringLiteral("Team")};

QString Kind(bool selected) {
    return selected ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

frmTitles::frmTitles(DocumentModel& model, Services& services, std::optional<RecordId> record,
                     QWidget* parent)
    : QDialog(parent, EditorFlags()), model_(model), services_(services), record_(record) {
    setObjectName(QStringLiteral("frmTitles"));
    setWindowTitle(QStringLiteral("Title"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frame = new QGroupBox(QStringLiteral("Title Name"), this);
    frame->setObjectName(QStringLiteral("fraTitle"));
    txtTitle_ = new QLineEdit(frame);
    txtTitle_->setObjectName(QStringLiteral("txtTitle"));
    txtTitle_->setAccessibleName(frame->title());  // its frame is its label
    Option1_ = new QRadioButton(QStringLiteral("Singles"), frame);
    Option1_->setObjectName(QStringLiteral("Option1"));
    Option2_ = new QRadioButton(QStringLiteral("Team"), frame);
    Option2_->setObjectName(QStringLiteral("Option2"));
    // One group: choosing one clears the other; at first neither is chosen.
    auto* kind = new QButtonGroup(this);
    kind->addButton(Option1_);
    kind->addButton(Option2_);
    Command1_ = OkButton("Command1", this);
    cmdCancel_ = CancelButton("cmdCancel", this);

    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(txtTitle_);
    auto* options = new QHBoxLayout;
    options->addWidget(Option1_);
    options->addWidget(Option2_);
    inFrame->addLayout(options);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(ScrollingBody(this));
    layout->addWidget(frame);
    AddBelowBody(this, buttons);  // in view however the rest scrolls
    SelectAllOnFocus(txtTitle_);

    if (record_) {
        if (std::optional<Position> at = model_.doc().FindTitle(*record_)) {
            opened_ = model_.doc().Title(*at);
            txtTitle_->setText(services_.codec.ToDisplay(opened_.Title));
            Option1_->setChecked(opened_.Singles == "True");
            Option2_->setChecked(opened_.Team == "True");
        }
    } else {
        opened_ = TitleRecord{"", "False", "False"};
    }
    shownAtLoad_ = Shown();

    connect(Command1_, &QPushButton::clicked, this, &frmTitles::Ok);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    CloseWhenReplaced(this, model_);
    resize(300, sizeHint().height());
    FinishWindow(this);
    txtTitle_->setFocus();
}

QStringList frmTitles::Shown() const {
    return {txtTitle_->text(), Kind(Option1_->isChecked()), Kind(Option2_->isChecked())};
}

bool frmTitles::HasUnstoredChanges() const {
    return Shown() != shownAtLoad_;
}

QString frmTitles::UnstoredWhere() const {
    return QStringLiteral("the title editor");
}

bool frmTitles::StoreChanges() {
    return Ok();
}

bool frmTitles::Ok() {
    std::optional<TitleRecord> edited =
        EditedRecord(opened_, shownAtLoad_, Shown(), kLabels, services_, this);
    if (!edited) {
        return false;
    }
    RecordId added = 0;
    Status status =
        record_ ? model_.UpdateTitle(*record_, opened_, *edited) : model_.AddTitle(*edited, &added);
    if (!status.ok()) {
        TellProblem(
            services_.messages, this,
            QStringLiteral("The title was not stored: %1.").arg(FromReason(status.reason())));
        return false;
    }
    if (!record_) {
        record_ = added;
    }
    accept();
    return true;
}

}  // namespace tarrowby
