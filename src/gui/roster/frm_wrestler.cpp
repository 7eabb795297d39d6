#include "gui/roster/frm_wrestler.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/document/field_io.h"
#include "core/movelists/move_list_file.h"
#include "core/movelists/move_list_path.h"
#include "core/roster/name_order.h"
#include "gui/platform/window_helpers.h"
#include "gui/roster/record_form.h"

namespace tarrowby {
namespace {

// The controls' labels, field by field in file order, for messages.
const QStringList kLabels = {
    QStringLiteral("Name"),      QStringLiteral("Hometown"), QStringLiteral("Alignment"),
    QStringLiteral("Intro"),     QStringLiteral("Manager"),  QStringLiteral("Move List"),
    QStringLiteral("Move List"), QStringLiteral("Title"),    QStringLiteral("Finisher"),
    QStringLiteral("Move Type"), QStringLiteral("Height"),   QStringLiteral("Weight"),
    QStringLiteral("Wins"),      QStringLiteral("Losses"),   QStringLiteral("Strength"),
    QStringLiteral("Charisma"),
};

template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QScrollBar* Bar(const char* name, QWidget* parent) {
    auto* bar = Named(new QScrollBar(Qt::Horizontal, parent), name);
    bar->setRange(1, 10);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);  // a stop of Tab, moved by the arrow keys
    bar->setInvertedControls(false);       // Right moves it right, as it looks
    return bar;
}

// A stored 1-to-10 value as a bar shows it: clamped, 1 when not a number.
int BarPosition(const std::string& stored) {
    int value = 1;
    if (!ParseCount(stored, value)) {
        return 1;
    }
    return value < 1 ? 1 : (value > 10 ? 10 : value);
}

}  // namespace

frmWrestler::frmWrestler(DocumentModel& model, Services& services, std::optional<RecordId> record,
                         QWidget* parent)
    : QDialog(parent, EditorFlags()), model_(model), services_(services), record_(record) {
    setObjectName(QStringLiteral("frmWrestler"));
    setWindowTitle(QStringLiteral("Wrestler"));
    setAttribute(Qt::WA_DeleteOnClose);
    Build();
    FillTitles();

    if (record_) {
        if (std::optional<Position> at = model_.doc().FindWrestler(*record_)) {
            opened_ = model_.doc().Wrestler(*at);
        }
    }
    Put(opened_);
    shownAtLoad_ = Shown();

    connect(cmdOK_, &QPushButton::clicked, this, &frmWrestler::Ok);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdBrowse_, &QPushButton::clicked, this, &frmWrestler::Browse);
    CloseWhenReplaced(this, model_);

    resize(580, sizeHint().height());
    FinishWindow(this);
    QFont browseFont = cmdBrowse_->font();
    browseFont.setPointSizeF(8.25);
    cmdBrowse_->setFont(browseFont);
    txtName_->setFocus();
}

void frmWrestler::Build() {
    auto* personal =
        Named(new QGroupBox(QStringLiteral("Personal Information"), this), "fraPersonal");
    txtName_ = Named(new QLineEdit(personal), "txtName");
    txtTown_ = Named(new QLineEdit(personal), "txtTown");
    cmbAlign_ = NewTypedComboBox("cmbAlign", personal);
    txtIntro_ = Named(new QLineEdit(personal), "txtIntro");
    cmbManager_ = NewTypedComboBox("cmbManager", personal);
    txtMoveList_ = Named(new QLineEdit(personal), "txtMoveList");
    cmdBrowse_ = Named(new QPushButton(QStringLiteral("Browse"), personal), "cmdBrowse");
    Label14_ = Named(new QLabel(personal), "Label14");
    cmbTitle_ = NewTypedComboBox("cmbTitle", personal);
    txtFinisher_ = Named(new QLineEdit(personal), "txtFinisher");
    cmbType_ = NewTypedComboBox("cmbType", personal);

    auto* stats = Named(new QGroupBox(QStringLiteral("Stats"), this), "fraStats");
    txtHeight_ = Named(new QLineEdit(stats), "txtHeight");
    txtWeight_ = Named(new QLineEdit(stats), "txtWeight");
    Frame3_ = Named(new QGroupBox(stats), "Frame3");
    Strength_Scroll_ = Bar("Strength_Scroll", Frame3_);
    Frame4_ = Named(new QGroupBox(stats), "Frame4");
    Charisma_Scroll_ = Bar("Charisma_Scroll", Frame4_);
    txtWins_ = Named(new QLineEdit(stats), "txtWins");
    txtLosses_ = Named(new QLineEdit(stats), "txtLosses");

    cmdHTML_ = Named(new QPushButton(QStringLiteral("HTML"), this), "cmdHTML");
    cmdEXPORT_ = Named(new QPushButton(QStringLiteral("Export"), this), "cmdEXPORT");
    cmdOK_ = OkButton("cmdOK", this);
    cmdCancel_ = CancelButton("cmdCancel", this);
    for (QPushButton* button : {cmdBrowse_, cmdHTML_, cmdEXPORT_}) {
        button->setAutoDefault(false);
    }

    cmbAlign_->addItems(
        {QStringLiteral("Face"), QStringLiteral("Heel"), QStringLiteral("Neutral")});
    cmbManager_->addItem(QStringLiteral("None"));
    cmbType_->addItems({QStringLiteral("Knockout"), QStringLiteral("Pin"),
                        QStringLiteral("Submission"), QStringLiteral("Top-Rope")});
    txtMoveList_->setEnabled(false);
    // A grey box, as the old form had it: light grey on a light palette, a
    // dark grey on a dark one, the text readable on either.
    QPalette grey = txtMoveList_->palette();
    const bool dark = IsDark(grey);
    grey.setColor(QPalette::Disabled, QPalette::Base,
                  dark ? QColor(0x50, 0x50, 0x50) : QColor(0xC0, 0xC0, 0xC0));
    grey.setColor(QPalette::Disabled, QPalette::Text, dark ? QColor(Qt::white) : QColor(Qt::black));
    txtMoveList_->setPalette(grey);
    Label14_->setTextFormat(Qt::PlainText);
    Label14_->hide();

    // Each label names its control, for screen readers too.
    auto row = [](QGridLayout* grid, const QString& label, QWidget* field,
                  QWidget* named = nullptr) {
        const int r = grid->rowCount();
        auto* caption = new QLabel(label, field->parentWidget());
        caption->setBuddy(named ? named : field);
        grid->addWidget(caption, r, 0);
        grid->addWidget(field, r, 1);
    };
    auto* personalGrid = new QGridLayout(personal);
    row(personalGrid, QStringLiteral("Name"), txtName_);
    row(personalGrid, QStringLiteral("Hometown"), txtTown_);
    row(personalGrid, QStringLiteral("Alignment"), cmbAlign_);
    row(personalGrid, QStringLiteral("Intro"), txtIntro_);
    row(personalGrid, QStringLiteral("Manager"), cmbManager_);
    auto* moveList = new QWidget(personal);
    auto* moveListRow = new QHBoxLayout(moveList);
    moveListRow->setContentsMargins(0, 0, 0, 0);
    moveListRow->addWidget(txtMoveList_, 1);
    moveListRow->addWidget(cmdBrowse_);
    moveListRow->addWidget(Label14_);
    row(personalGrid, QStringLiteral("Move List"), moveList, txtMoveList_);
    row(personalGrid, QStringLiteral("Title"), cmbTitle_);
    row(personalGrid, QStringLiteral("Finisher"), txtFinisher_);
    row(personalGrid, QStringLiteral("Move Type"), cmbType_);

    // Its label stands outside the row it shares with Browse, where a
    // screen reader would not look for it.
    txtMoveList_->setAccessibleName(QStringLiteral("Move List"));
    Strength_Scroll_->setAccessibleName(QStringLiteral("Strength"));
    Charisma_Scroll_->setAccessibleName(QStringLiteral("Charisma"));
    (new QVBoxLayout(Frame3_))->addWidget(Strength_Scroll_);
    (new QVBoxLayout(Frame4_))->addWidget(Charisma_Scroll_);
    auto* statsGrid = new QGridLayout(stats);
    row(statsGrid, QStringLiteral("Height"), txtHeight_);
    row(statsGrid, QStringLiteral("Weight"), txtWeight_);
    statsGrid->addWidget(Frame3_, statsGrid->rowCount(), 0, 1, 2);
    statsGrid->addWidget(Frame4_, statsGrid->rowCount(), 0, 1, 2);
    row(statsGrid, QStringLiteral("Wins"), txtWins_);
    row(statsGrid, QStringLiteral("Losses"), txtLosses_);

    auto* frames = new QHBoxLayout;
    frames->addWidget(personal, 3);
    frames->addWidget(stats, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdHTML_, cmdEXPORT_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(ScrollingBody(this));
    layout->addLayout(frames);
    AddBelowBody(this, buttons);  // in view however the rest scrolls

    auto caption = [](QGroupBox* frame, const QString& what) {
        return [frame, what](int position) {
            frame->setTitle(QStringLiteral("%1 (%2)").arg(what).arg(position));
        };
    };
    connect(Strength_Scroll_, &QScrollBar::valueChanged, this,
            caption(Frame3_, QStringLiteral("Strength")));
    connect(Charisma_Scroll_, &QScrollBar::valueChanged, this,
            caption(Frame4_, QStringLiteral("Charisma")));

    for (QLineEdit* edit :
         {txtName_, txtTown_, txtIntro_, txtHeight_, txtWeight_, txtWins_, txtLosses_}) {
        SelectAllOnFocus(edit);
    }
    KeepCaretOnFocus(txtFinisher_);
    // Tab goes through the controls in the order of the form.
    const QList<QWidget*> order = {txtName_,         txtTown_,   cmbAlign_,  txtIntro_,
                                   cmbManager_,      cmdBrowse_, cmbTitle_,  txtFinisher_,
                                   cmbType_,         txtHeight_, txtWeight_, Strength_Scroll_,
                                   Charisma_Scroll_, txtWins_,   txtLosses_, cmdHTML_,
                                   cmdEXPORT_,       cmdOK_,     cmdCancel_};
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

void frmWrestler::FillTitles() {
    // The singles titles and "None", in the order of every sorted list.
    const std::string none = NameSortKey("None");
    const auto& sorted = model_.SortedTitles();
    QStringList entries;
    bool noneIn = false;
    for (size_t i = 0; i < sorted.Positions().size(); ++i) {
        const std::uint32_t p = sorted.Positions()[i];
        const TitleRecord& title = model_.doc().Titles()[p];
        if (title.Singles != "True") {
            continue;
        }
        if (!noneIn && none < sorted.KeyAt(p)) {
            entries << QStringLiteral("None");
            noneIn = true;
        }
        entries << sorted.Names()[static_cast<qsizetype>(i)];
    }
    if (!noneIn) {
        entries << QStringLiteral("None");
    }
    cmbTitle_->addItems(entries);
}

void frmWrestler::Put(const WrestlerRecord& w) {
    const TextCodec& codec = services_.codec;
    txtName_->setText(codec.ToDisplay(w.Name));
    txtTown_->setText(codec.ToDisplay(w.Town));
    cmbAlign_->setCurrentText(codec.ToDisplay(w.Align));
    txtIntro_->setText(codec.ToDisplay(w.Intro));
    cmbManager_->setCurrentText(codec.ToDisplay(w.Manager));
    txtMoveList_->setText(codec.ToDisplay(w.MoveList));
    Label14_->setText(codec.ToDisplay(w.MoveListPath));
    cmbTitle_->setCurrentText(codec.ToDisplay(w.Title));
    txtFinisher_->setText(codec.ToDisplay(w.Finisher));
    cmbType_->setCurrentText(codec.ToDisplay(w.Type));
    txtHeight_->setText(codec.ToDisplay(w.Height));
    txtWeight_->setText(codec.ToDisplay(w.Weight));
    txtWins_->setText(codec.ToDisplay(w.Wins));
    txtLosses_->setText(codec.ToDisplay(w.Losses));
    Strength_Scroll_->setValue(BarPosition(w.Strength));
    Charisma_Scroll_->setValue(BarPosition(w.Charisma));
    // The captions follow the bars, also where the value did not change.
    Frame3_->setTitle(QStringLiteral("Strength (%1)").arg(Strength_Scroll_->value()));
    Frame4_->setTitle(QStringLiteral("Charisma (%1)").arg(Charisma_Scroll_->value()));
}

QStringList frmWrestler::Shown() const {
    return {txtName_->text(),
            txtTown_->text(),
            cmbAlign_->currentText(),
            txtIntro_->text(),
            cmbManager_->currentText(),
            txtMoveList_->text(),
            Label14_->text(),
            cmbTitle_->currentText(),
            txtFinisher_->text(),
            cmbType_->currentText(),
            txtHeight_->text(),
            txtWeight_->text(),
            txtWins_->text(),
            txtLosses_->text(),
            QString::number(Strength_Scroll_->value()),
            QString::number(Charisma_Scroll_->value())};
}

bool frmWrestler::HasUnstoredChanges() const {
    return Shown() != shownAtLoad_;
}

QString frmWrestler::UnstoredWhere() const {
    return QStringLiteral("the wrestler editor");
}

bool frmWrestler::StoreChanges() {
    return Ok();
}

bool frmWrestler::Ok() {
    std::optional<WrestlerRecord> edited =
        EditedRecord(opened_, shownAtLoad_, Shown(), kLabels, services_, this);
    if (!edited) {
        return false;
    }
    for (auto [field, label] :
         {std::pair{&WrestlerRecord::Wins, "Wins"}, std::pair{&WrestlerRecord::Losses, "Losses"}}) {
        int count = 0;
        if ((*edited).*field != opened_.*field && !ParseCount((*edited).*field, count)) {
            TellProblem(services_.messages, this,
                        QStringLiteral("%1 must be a whole number from 0 to %2.")
                            .arg(QString::fromLatin1(label))
                            .arg(kMaxCount));
            return false;
        }
    }
    RecordId added = 0;
    Status status = record_ ? model_.UpdateWrestler(*record_, opened_, *edited)
                            : model_.AddWrestler(*edited, &added);
    if (!status.ok()) {
        TellProblem(
            services_.messages, this,
            QStringLiteral("The wrestler was not stored: %1.").arg(FromReason(status.reason())));
        return false;
    }
    if (!record_) {
        record_ = added;
    }
    accept();
    return true;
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
    const QString shown = ExcerptOf(FromNativePath(*chosen));
    MoveList list;
    MoveListResult read = ReadMoveList(*chosen, list);
    if (!read.ok()) {
        TellProblem(services_.messages, this,
                    QStringLiteral("The move list %1 cannot be read: %2.")
                        .arg(shown, FromReason(read.reason)));
        return;
    }
    // A list with only its style is a list all the same, to be filled
    // later; a match says so if it is still empty then.
    txtMoveList_->setText(services_.codec.ToDisplay(list.style));
    Label14_->setText(services_.codec.ToDisplay(StoredMoveListPath(*chosen)));
}

}  // namespace tarrowby
