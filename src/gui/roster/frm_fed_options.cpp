#include "gui/roster/frm_fed_options.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/widgets/control_habits.h"
#include "gui/widgets/desktop_font.h"
#include "gui/widgets/focus_habits.h"
#include "gui/windows/finish_window.h"
#include "gui/windows/scrolling_body.h"

namespace tarrowby {

frmFedOptions::frmFedOptions(DocumentModel& model, DocumentLists& lists, Services& services,
                             QWidget* parent)
    : RecordEditor(model, lists, services, std::nullopt, QStringLiteral("federation options"),
                   QStringLiteral("Fed Options"), parent),
      form_(this) {
    setObjectName(QStringLiteral("frmFedOptions"));
    TakeControlHabits(this);
    setWindowTitle(QStringLiteral("Fed Options"));

    auto* federation = new QGroupBox(QStringLiteral("Federation Options"), this);
    federation->setObjectName(QStringLiteral("fraFederation"));
    auto* html = new QGroupBox(QStringLiteral("HTML Options"), this);
    html->setObjectName(QStringLiteral("fraHTML"));
    auto* federationForm = new QFormLayout(federation);
    auto* htmlForm = new QFormLayout(html);
    auto* checks = new QVBoxLayout;
    // The four text boxes of the federation in their frame, the colours in
    // theirs, and the check boxes between them, in the order the old form
    // had them: short results before full results.
    for (auto member : {&FederationRecord::Name, &FederationRecord::Initials,
                        &FederationRecord::Owner, &FederationRecord::Webpage}) {
        federationForm->addRow(QString::fromLatin1(form_.Field(member).label), form_.Of(member));
    }
    for (auto member : {&FederationRecord::Headers, &FederationRecord::S_Results,
                        &FederationRecord::F_Results, &FederationRecord::M_Ratings}) {
        checks->addWidget(form_.Of(member));
    }
    for (auto member : {&FederationRecord::BGColor, &FederationRecord::TXTColor}) {
        htmlForm->addRow(QString::fromLatin1(form_.Field(member).label), form_.Of(member));
    }
    for (const FieldDef<FederationRecord>& field : kFederationFields) {
        if (auto* edit = form_.Of<QLineEdit>(field.member)) {
            SelectAllOnFocus(edit);
        }
    }
    ok_ = OkButton("Command1", this);
    cancel_ = CancelButton("Command2", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(ScrollingBody(this));
    layout->addWidget(federation);
    layout->addLayout(checks);
    layout->addWidget(html);
    AddBelowBody(this, buttons);  // in view however the rest scrolls

    // Short and full results exclude each other: a change of one sets the
    // other to the opposite (setting a box to the state it has is no change).
    auto* shortResults = form_.Of<QCheckBox>(&FederationRecord::S_Results);
    auto* fullResults = form_.Of<QCheckBox>(&FederationRecord::F_Results);
    connect(shortResults, &QCheckBox::toggled, fullResults,
            [fullResults](bool on) { fullResults->setChecked(!on); });
    connect(fullResults, &QCheckBox::toggled, shortResults,
            [shortResults](bool on) { shortResults->setChecked(!on); });

    if (std::optional<FederationRecord> current = model_.doc().CurrentFed()) {
        opened_ = *current;
        form_.Put(opened_, services_.codec);
        // The old form put short results in before full results, and the
        // pair follows whichever came last: so the same here.
        shortResults->setChecked(CheckedValue(opened_.S_Results));
        fullResults->setChecked(CheckedValue(opened_.F_Results));
    } else {
        form_.Put(opened_, services_.codec);
    }

    QList<QWidget*> order;
    for (auto member :
         {&FederationRecord::Name, &FederationRecord::Initials, &FederationRecord::Owner,
          &FederationRecord::Webpage, &FederationRecord::Headers, &FederationRecord::S_Results,
          &FederationRecord::F_Results, &FederationRecord::M_Ratings, &FederationRecord::BGColor,
          &FederationRecord::TXTColor}) {
        order << form_.Of(member);
    }
    order << ok_ << cancel_;
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
    Finish(ok_, cancel_);
    resize(DesktopPixels(340), sizeHint().height());
    FinishWindow(this);
    form_.Of(&FederationRecord::Name)->setFocus();
}

std::optional<Status> frmFedOptions::Store() {
    std::optional<FederationRecord> edited = form_.Edited(opened_, ShownAtLoad(), services_, this);
    if (!edited) {
        return std::nullopt;
    }
    return model_.UpdateFederation(opened_, *edited);
}

}  // namespace tarrowby
