#include "gui/roster/frm_titles.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/widgets/desktop_font.h"
#include "gui/widgets/focus_habits.h"
#include "gui/windows/finish_window.h"
#include "gui/windows/scrolling_body.h"

namespace tarrowby {

frmTitles::frmTitles(DocumentModel& model, Services& services, std::optional<RecordId> record,
                     QWidget* parent)
    : RecordEditor(model, services, record, QStringLiteral("title"),
                   QStringLiteral("the title editor"), parent),
      form_(this) {
    setObjectName(QStringLiteral("frmTitles"));
    setWindowTitle(QStringLiteral("Title"));

    auto* frame = new QGroupBox(QStringLiteral("Title Name"), this);
    frame->setObjectName(QStringLiteral("fraTitle"));
    auto* name = form_.Of<QLineEdit>(&TitleRecord::Title);
    name->setAccessibleName(frame->title());  // its frame is its label
    auto* singles = form_.Of<QRadioButton>(&TitleRecord::Singles);
    auto* team = form_.Of<QRadioButton>(&TitleRecord::Team);
    // One group: choosing one clears the other; at first neither is chosen.
    auto* kind = new QButtonGroup(this);
    kind->addButton(singles);
    kind->addButton(team);
    Command1_ = OkButton("Command1", this);
    cmdCancel_ = CancelButton("cmdCancel", this);

    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(name);
    auto* options = new QHBoxLayout;
    options->addWidget(singles);
    options->addWidget(team);
    inFrame->addLayout(options);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(ScrollingBody(this));
    layout->addWidget(frame);
    AddBelowBody(this, buttons);  // in view however the rest scrolls
    SelectAllOnFocus(name);

    if (record_) {
        if (std::optional<Position> at = model_.doc().FindTitle(*record_)) {
            opened_ = model_.doc().Title(*at);
        }
    }
    form_.Put(opened_, services_.codec);

    Finish(Command1_, cmdCancel_);
    resize(DesktopPixels(300), sizeHint().height());
    FinishWindow(this);
    name->setFocus();
}

std::optional<Status> frmTitles::Store() {
    std::optional<TitleRecord> edited = form_.Edited(opened_, ShownAtLoad(), services_, this);
    if (!edited) {
        return std::nullopt;
    }
    if (record_) {
        return model_.UpdateTitle(*record_, opened_, *edited);
    }
    RecordId added{};
    Status status = model_.AddTitle(*edited, &added);
    if (status.ok()) {
        record_ = added;
    }
    return status;
}

}  // namespace tarrowby
