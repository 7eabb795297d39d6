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

frmTitles::frmTitles(DocumentModel& model, DocumentLists& lists, Services& services,
                     std::optional<RecordId> record, QWidget* parent)
    : RecordEditor(model, lists, services, record, QStringLiteral("title"),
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
    ok_ = OkButton("Command1", this);
    cancel_ = CancelButton("cmdCancel", this);

    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(name);
    auto* options = new QHBoxLayout;
    options->addWidget(singles);
    options->addWidget(team);
    inFrame->addLayout(options);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(ScrollingBody(this));
    layout->addWidget(frame);
    AddBelowBody(this, buttons);  // in view however the rest scrolls
    SelectAllOnFocus(name);

    ReadOpened(opened_);
    form_.Put(opened_, services_.codec);

    Finish(ok_, cancel_);
    resize(DesktopPixels(300), sizeHint().height());
    FinishWindow(this);
    name->setFocus();
}

std::optional<Status> frmTitles::Store() {
    std::optional<TitleRecord> edited = form_.Edited(opened_, ShownAtLoad(), services_, this);
    if (!edited) {
        // Nothing is passed on to be stored in this case; a Status is returned only when
        // StoreEdited has run.
        return std::nullopt;
    }
    return StoreEdited(opened_, *edited);
}

}  // namespace tarrowby
