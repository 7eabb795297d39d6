#include "gui/roster/frm_fed_options.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/document/field_io.h"
#include "gui/platform/window_helpers.h"
#include "gui/roster/record_form.h"

namespace tarrowby {
namespace {

// The controls' labels in file order: Name, Initials, Owner, Webpage,
// Headers, F_Results, S_Results, M_Ratings, BGColor, TXTColor.
const QStringList kLabels = {
    QStringLiteral("Fed Name"),      QStringLiteral("Fed Initials"),
    QStringLiteral("Fed Owner"),     QStringLiteral("Webpage"),
    QStringLiteral("Match Headers"), QStringLiteral("Full Results"),
    QStringLiteral("Short Results"), QStringLiteral("Match Ratings"),
    QStringLiteral("BGCOLOR"),       QStringLiteral("TXTCOLOR"),
};

QLineEdit* Text(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    SelectAllOnFocus(edit);
    return edit;
}

QCheckBox* Check(const QString& caption, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// An option field as its box shows it: checked only when it reads as 1, the
// value a match takes for on ("2" is no headline, so no tick).
bool Checked(const std::string& stored) {
    int value = 0;
    return ParseCount(stored, value) && value == 1;
}

QString Option(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

frmFedOptions::frmFedOptions(DocumentModel& model, Services& services, QWidget* parent)
    : QDialog(parent, EditorFlags()), model_(model), services_(services) {
    setObjectName(QStringLiteral("frmFedOptions"));
    setWindowTitle(QStringLiteral("Fed Options"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* federation = new QGroupBox(QStringLiteral("Federation Options"), this);
    federation->setObjectName(QStringLiteral("fraFederation"));
    txtName_ = Text("txtName", federation);
    txtInitials_ = Text("txtInitials", federation);
    txtOwner_ = Text("txtOwner", federation);
    txtWebpage_ = Text("txtWebpage", federation);
    chkHeaders_ = Check(QStringLiteral("Match Headers"), "chkHeaders", this);
    chkS_Results_ = Check(QStringLiteral("Short Results"), "chkS_Results", this);
    chkF_Results_ = Check(QStringLiteral("Full Results"), "chkF_Results", this);
    chkM_Ratings_ = Check(QStringLiteral("Match Ratings"), "chkM_Ratings", this);
    auto* html = new QGroupBox(QStringLiteral("HTML Options"), this);
    html->setObjectName(QStringLiteral("fraHTML"));
    txtBGColor_ = Text("txtBGColor", html);
    txtTXTColor_ = Text("txtTXTColor", html);
    Command1_ = OkButton("Command1", this);
    Command2_ = CancelButton("Command2", this);

    auto* federationForm = new QFormLayout(federation);
    federationForm->addRow(QStringLiteral("Fed Name"), txtName_);
    federationForm->addRow(QStringLiteral("Fed Initials"), txtInitials_);
    federationForm->addRow(QStringLiteral("Fed Owner"), txtOwner_);
    federationForm->addRow(QStringLiteral("Webpage"), txtWebpage_);
    auto* checks = new QVBoxLayout;
    for (QCheckBox* box : {chkHeaders_, chkS_Results_, chkF_Results_, chkM_Ratings_}) {
        checks->addWidget(box);
    }
    auto* htmlForm = new QFormLayout(html);
    htmlForm->addRow(QStringLiteral("BGCOLOR"), txtBGColor_);
    htmlForm->addRow(QStringLiteral("TXTCOLOR"), txtTXTColor_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1_);
    buttons->addWidget(Command2_);
    auto* layout = new QVBoxLayout(ScrollingBody(this));
    layout->addWidget(federation);
    layout->addLayout(checks);
    layout->addWidget(html);
    AddBelowBody(this, buttons);  // in view however the rest scrolls

    // Short and full results exclude each other: a change of one sets the
    // other to the opposite (setting a box to the state it has is no change).
    connect(chkS_Results_, &QCheckBox::toggled, chkF_Results_,
            [this](bool on) { chkF_Results_->setChecked(!on); });
    connect(chkF_Results_, &QCheckBox::toggled, chkS_Results_,
            [this](bool on) { chkS_Results_->setChecked(!on); });

    if (const FederationRecord* current = model_.doc().CurrentFed()) {
        opened_ = *current;
        const TextCodec& codec = services_.codec;
        txtName_->setText(codec.ToDisplay(opened_.Name));
        txtInitials_->setText(codec.ToDisplay(opened_.Initials));
        txtOwner_->setText(codec.ToDisplay(opened_.Owner));
        txtWebpage_->setText(codec.ToDisplay(opened_.Webpage));
        chkHeaders_->setChecked(Checked(opened_.Headers));
        chkS_Results_->setChecked(Checked(opened_.S_Results));
        chkF_Results_->setChecked(Checked(opened_.F_Results));
        chkM_Ratings_->setChecked(Checked(opened_.M_Ratings));
        txtBGColor_->setText(codec.ToDisplay(opened_.BGColor));
        txtTXTColor_->setText(codec.ToDisplay(opened_.TXTColor));
    } else {
        // No federation record: the controls stay empty, and so does what
        // the user leaves untouched.
        opened_ = {"", "", "", "", "0", "0", "0", "0", "", ""};
    }
    shownAtLoad_ = Shown();

    const QList<QWidget*> order = {txtName_,    txtInitials_,  txtOwner_,     txtWebpage_,
                                   chkHeaders_, chkS_Results_, chkF_Results_, chkM_Ratings_,
                                   txtBGColor_, txtTXTColor_,  Command1_,     Command2_};
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
    connect(Command1_, &QPushButton::clicked, this, &frmFedOptions::Ok);
    connect(Command2_, &QPushButton::clicked, this, &QDialog::reject);
    CloseWhenReplaced(this, model_);
    resize(340, sizeHint().height());
    FinishWindow(this);
    txtName_->setFocus();
}

QStringList frmFedOptions::Shown() const {
    return {txtName_->text(),      txtInitials_->text(),  txtOwner_->text(),
            txtWebpage_->text(),   Option(chkHeaders_),   Option(chkF_Results_),
            Option(chkS_Results_), Option(chkM_Ratings_), txtBGColor_->text(),
            txtTXTColor_->text()};
}

bool frmFedOptions::HasUnstoredChanges() const {
    return Shown() != shownAtLoad_;
}

QString frmFedOptions::UnstoredWhere() const {
    return QStringLiteral("Fed Options");
}

bool frmFedOptions::StoreChanges() {
    return Ok();
}

bool frmFedOptions::Ok() {
    std::optional<FederationRecord> edited =
        EditedRecord(opened_, shownAtLoad_, Shown(), kLabels, services_, this);
    if (!edited) {
        return false;
    }
    Status status = model_.UpdateFederation(opened_, *edited);
    if (!status.ok()) {
        TellProblem(services_.messages, this,
                    QStringLiteral("The federation options were not stored: %1.")
                        .arg(FromReason(status.reason())));
        return false;
    }
    accept();
    return true;
}

}  // namespace tarrowby
