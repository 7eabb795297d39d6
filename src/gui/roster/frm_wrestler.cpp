#include "gui/roster/frm_wrestler.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "core/document/field_io.h"
#include "core/movelists/move_list_file.h"
#include "core/movelists/move_list_path.h"
#include "gui/widgets/any_digits.h"
#include "gui/widgets/desktop_font.h"
#include "gui/widgets/focus_habits.h"
#include "gui/widgets/idle_button.h"
#include "gui/widgets/named_colour.h"
#include "gui/widgets/screen_reader_events.h"
#include "gui/windows/finish_window.h"
#include "gui/windows/scrolling_body.h"

namespace tarrowby {
namespace {

template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

frmWrestler::frmWrestler(DocumentModel& model, DocumentLists& lists, Services& services,
                         std::optional<RecordId> record, QWidget* parent)
    : RecordEditor(model, lists, services, record, QStringLiteral("wrestler"),
                   QStringLiteral("the wrestler editor"), parent),
      form_(this) {
    setObjectName(QStringLiteral("frmWrestler"));
    setWindowTitle(QStringLiteral("Wrestler"));
    Build();

    ReadOpened(opened_);
    form_.Put(opened_, services_.codec);
    ShowScales();  // also where a bar's position did not change
    ShowMoveListPath();

    connect(browse_, &QPushButton::clicked, this, &frmWrestler::Browse);
    Finish(ok_, cancel_);
    resize(DesktopPixels(580), sizeHint().height());
    FinishWindow(this);
    form_.Of(&WrestlerRecord::Name)->setFocus();
}

void frmWrestler::Build() {
    auto* personal =
        Named(new QGroupBox(QStringLiteral("Personal Information"), this), "fraPersonal");
    auto* stats = Named(new QGroupBox(QStringLiteral("Stats"), this), "fraStats");
    browse_ = Named(new QPushButton(QStringLiteral("Browse"), personal), "cmdBrowse");
    QFont browseFont(QStringLiteral("Verdana"));
    browseFont.setPointSizeF(DesktopPoints(8.25));
    browse_->setFont(browseFont);
    // The old form's hidden label; the path itself is kept as a value.
    hiddenPathLabel_ = Named(new QLabel(personal), "Label14");
    hiddenPathLabel_->hide();
    strengthFrame_ = Named(new QGroupBox(stats), "Frame3");
    charismaFrame_ = Named(new QGroupBox(stats), "Frame4");
    html_ = Named(new QPushButton(QStringLiteral("HTML"), this), "cmdHTML");
    export_ = Named(new QPushButton(QStringLiteral("Export"), this), "cmdEXPORT");
    for (QPushButton* idle : {html_, export_}) {
        DoesNothingYet(idle);
    }
    ok_ = OkButton("cmdOK", this);
    cancel_ = CancelButton("cmdCancel", this);

    auto* align = form_.Of<QComboBox>(&WrestlerRecord::Align);
    align->addItems({QStringLiteral("Face"), QStringLiteral("Heel"), QStringLiteral("Neutral")});
    form_.Of<QComboBox>(&WrestlerRecord::Manager)->addItem(QStringLiteral("None"));
    form_.Of<QComboBox>(&WrestlerRecord::Type)
        ->addItems({QStringLiteral("Knockout"), QStringLiteral("Pin"), QStringLiteral("Submission"),
                    QStringLiteral("Top-Rope")});
    TakeDigitsOfAnyScript(form_.Of<QLineEdit>(&WrestlerRecord::Wins));
    TakeDigitsOfAnyScript(form_.Of<QLineEdit>(&WrestlerRecord::Losses));
    // The singles titles and "None", a view of the document's titles.
    auto* title = form_.Of<QComboBox>(&WrestlerRecord::Title);
    title->setModel(&lists_.Titles());
    KeepTextAsRowsGo(title);

    // The move list's style: a grey box the user cannot type into, light
    // grey on a light palette, a dark grey on a dark one. Read only, not
    // disabled: Tab stops at it and a screen reader reads it, with the
    // chosen file's path.
    auto* moveList = form_.Of<QLineEdit>(&WrestlerRecord::MoveList);
    moveList->setReadOnly(true);
    QPalette grey = moveList->palette();
    const bool dark = IsDark(grey);
    grey.setColor(QPalette::Base, dark ? QColor(0x50, 0x50, 0x50) : QColor(0xC0, 0xC0, 0xC0));
    grey.setColor(QPalette::Text, dark ? QColor(Qt::white) : QColor(Qt::black));
    moveList->setPalette(grey);
    // Its label stands outside the row it shares with Browse, where a
    // screen reader would not look for it.
    moveList->setAccessibleName(QString::fromLatin1(form_.Field(&WrestlerRecord::MoveList).label));

    // The fields in the order the form shows them: the list's, but for
    // the bars, which stand between the weight and the wins.
    std::vector<const FieldDef<WrestlerRecord>*> shown;
    for (const FieldDef<WrestlerRecord>& field : kWrestlerFields) {
        if (field.kind != FieldControl::Value && field.kind != FieldControl::Scale) {
            shown.push_back(&field);
        }
    }
    const auto wins = std::find(shown.begin(), shown.end(), &form_.Field(&WrestlerRecord::Wins));
    shown.insert(
        wins, {&form_.Field(&WrestlerRecord::Strength), &form_.Field(&WrestlerRecord::Charisma)});

    // Each field's row: its label, which names it for screen readers too,
    // and its control; the fields from Name to Type in the personal frame,
    // the rest in the stats frame.
    auto* personalGrid = new QGridLayout(personal);
    auto* statsGrid = new QGridLayout(stats);
    bool inPersonal = true;
    QList<QWidget*> order;  // the order of Tab
    for (const FieldDef<WrestlerRecord>* field : shown) {
        QWidget* control = form_.Of(field->member);
        QGridLayout* grid = inPersonal ? personalGrid : statsGrid;
        QWidget* frame = inPersonal ? personal : stats;
        inPersonal = inPersonal && field->member != &WrestlerRecord::Type;
        const int row = grid->rowCount();
        if (field->kind == FieldControl::Scale) {
            QGroupBox* scaleFrame =
                field->member == &WrestlerRecord::Strength ? strengthFrame_ : charismaFrame_;
            // The bar's frame labels it to a screen reader: named by the
            // bar's own label, not (as Qt names a frame in a frame) "Stats".
            scaleFrame->setAccessibleName(QString::fromLatin1(field->label));
            control->setParent(scaleFrame);
            (new QVBoxLayout(scaleFrame))->addWidget(control);
            grid->addWidget(scaleFrame, row, 0, 1, 2);
            connect(static_cast<QScrollBar*>(control), &QScrollBar::valueChanged, this,
                    &frmWrestler::ShowScales);
            order << control;
            continue;
        }
        control->setParent(frame);
        auto* label = new QLabel(QString::fromLatin1(field->label), frame);
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        if (field->member == &WrestlerRecord::MoveList) {
            auto* moveRow = new QWidget(frame);
            auto* moveLayout = new QHBoxLayout(moveRow);
            moveLayout->setContentsMargins(0, 0, 0, 0);
            control->setParent(moveRow);
            browse_->setParent(moveRow);
            hiddenPathLabel_->setParent(moveRow);
            moveLayout->addWidget(control, 1);
            moveLayout->addWidget(browse_);
            moveLayout->addWidget(hiddenPathLabel_);
            grid->addWidget(moveRow, row, 1);
            order << control << browse_;
        } else {
            grid->addWidget(control, row, 1);
            order << control;
        }
    }

    auto* frames = new QHBoxLayout;
    frames->addWidget(personal, 3);
    frames->addWidget(stats, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {html_, export_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(ScrollingBody(this));
    layout->addLayout(frames);
    AddBelowBody(this, buttons);  // in view however the rest scrolls

    for (auto member : {&WrestlerRecord::Name, &WrestlerRecord::Town, &WrestlerRecord::Intro,
                        &WrestlerRecord::Height, &WrestlerRecord::Weight, &WrestlerRecord::Wins,
                        &WrestlerRecord::Losses}) {
        SelectAllOnFocus(form_.Of<QLineEdit>(member));
    }
    KeepCaretOnFocus(form_.Of<QLineEdit>(&WrestlerRecord::Finisher));
    // Tab goes through the controls in the order of the form.
    order << ok_ << cancel_;
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

void frmWrestler::ShowMoveListPath() {
    // A path the file stores as a file:// address is read as the path.
    const QString stored = form_.Value(&WrestlerRecord::MoveListPath);
    const QUrl address(stored);
    form_.Of(&WrestlerRecord::MoveList)
        ->setAccessibleDescription(address.isLocalFile() ? address.toLocalFile() : stored);
}

void frmWrestler::ShowScales() {
    for (auto [frame, member] : {std::pair{strengthFrame_, &WrestlerRecord::Strength},
                                 std::pair{charismaFrame_, &WrestlerRecord::Charisma}}) {
        frame->setTitle(QStringLiteral("%1 (%2)")
                            .arg(QString::fromLatin1(form_.Field(member).label))
                            .arg(form_.Of<QScrollBar>(member)->value()));
    }
}

std::optional<Status> frmWrestler::Store() {
    std::optional<WrestlerRecord> edited = form_.Edited(opened_, ShownAtLoad(), services_, this);
    if (!edited) {
        return std::nullopt;
    }
    for (auto [member, label] :
         {std::pair{&WrestlerRecord::Wins, "Wins"}, std::pair{&WrestlerRecord::Losses, "Losses"}}) {
        int count = 0;
        if ((*edited).*member != opened_.*member && !ParseCount((*edited).*member, count)) {
            TellProblem(services_.messages, this,
                        QStringLiteral("%1 must be a whole number from 0 to %2.")
                            .arg(QString::fromLatin1(label))
                            .arg(kMaxCount));
            return std::nullopt;
        }
    }
    return StoreEdited(opened_, *edited);
}

void frmWrestler::Browse() {
    FileDialogRequest request;
    request.title = QStringLiteral("Select Movelist...");
    request.filter = kMoveListFilter;
    request.initialFolder = services_.folder.Path();
    std::optional<std::string> chosen = services_.dialogs.Open(this, request);
    if (!chosen) {
        return;
    }
    MoveList list;
    MoveListResult read = ReadMoveList(*chosen, list);
    if (!read.ok()) {
        TellProblem(services_.messages, this,
                    QStringLiteral("The move list %1 cannot be read: %2.")
                        .arg(ExcerptOf(FromNativePath(*chosen)), FromReason(read.reason)));
        return;
    }
    // A list with only its style is a list all the same, to be filled
    // later; a match says so if it is still empty then.
    auto* moveList = form_.Of<QLineEdit>(&WrestlerRecord::MoveList);
    {
        // The box that shows the choice is filled without a word, then
        // takes the focus: a screen reader reads the list chosen and its
        // path (and does not take the box's caret moving for the focus).
        const QuietWhileFilling quiet(this);
        moveList->setText(services_.codec.ToDisplay(list.style));
        moveList->setCursorPosition(0);  // shown from its beginning, as every box is
        form_.SetValue(&WrestlerRecord::MoveListPath,
                       services_.codec.ToDisplay(StoredMoveListPath(*chosen)));
        ShowMoveListPath();
    }
    moveList->setFocus();
}

}  // namespace tarrowby
