#include "gui/movelists/frm_moves.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/movelists/move_list_file.h"
#include "gui/widgets/desktop_font.h"
#include "gui/widgets/list_keys.h"
#include "gui/widgets/one_line.h"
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

frmMoves::frmMoves(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName(QStringLiteral("frmMoves"));
    setWindowTitle(QStringLiteral("Move List Editor"));
    setAttribute(Qt::WA_DeleteOnClose);

    lblStyle_ = Named(new QLabel(QStringLiteral("Move Style"), this), "lblStyle");
    Text1_ = Named(new QLineEdit(this), "Text1");
    auto* movesFrame = Named(new QGroupBox(QStringLiteral("Moves List"), this), "fraMoves");
    List1_ = Named(new QListWidget(movesFrame), "List1");
    auto* textFrame = Named(new QGroupBox(QStringLiteral("Move Text"), this), "fraMoveText");
    txtMove_ = Named(new QLineEdit(textFrame), "txtMove");
    cmdAdd_ = Named(new QPushButton(QStringLiteral("&Add"), this), "cmdAdd");
    cmdRemove_ = Named(new QPushButton(QStringLiteral("&Remove"), this), "cmdRemove");
    cmdSave_ = Named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdCancel_ = Named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");

    ListBoxKeys(List1_);
    // Each control is named by its label, or by its frame where that is
    // its only label.
    lblStyle_->setBuddy(Text1_);
    List1_->setAccessibleName(movesFrame->title());
    txtMove_->setAccessibleName(textFrame->title());
    KeepLineBreaks(txtMove_);  // pasted lines become one move each
    (new QVBoxLayout(movesFrame))->addWidget(List1_);
    (new QVBoxLayout(textFrame))->addWidget(txtMove_);
    auto* style = new QHBoxLayout;
    style->addWidget(lblStyle_);
    style->addWidget(Text1_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdAdd_, cmdRemove_, cmdSave_, cmdCancel_}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(ScrollingBody(this));
    layout->addLayout(style);
    layout->addWidget(movesFrame, 1);
    layout->addWidget(textFrame);
    AddBelowBody(this, buttons);  // in view however the rest scrolls

    connect(cmdAdd_, &QPushButton::clicked, this, &frmMoves::Add);
    connect(cmdRemove_, &QPushButton::clicked, this, &frmMoves::Remove);
    connect(cmdSave_, &QPushButton::clicked, this, &frmMoves::Save);
    connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);

    resize(DesktopPixels(460), DesktopPixels(420));
    FinishWindow(this);
}

bool frmMoves::AskForPath(bool save, const std::string& beside) {
    FileDialogRequest request;
    request.title = QStringLiteral("Open Movelist...");
    request.filter = kMoveListFilter;
    request.initialFolder = services_.folder.Path();
    if (!beside.empty()) {
        StartBeside(request, beside, services_.dialogs);
    }
    request.mustExist = false;
    request.defaultSuffix = save ? QStringLiteral("tbm") : QString();
    std::optional<std::string> chosen =
        save ? services_.dialogs.Save(this, request) : services_.dialogs.Open(this, request);
    if (!chosen) {
        return false;
    }
    movePath_ = *chosen;
    return true;
}

bool frmMoves::ChangedElsewhere() const {
    return version_ ? ChangedSince(movePath_, *version_) : StampOf(movePath_).has_value();
}

void frmMoves::Load() {
    if (!AskForPath(false)) {
        return;  // an empty editor; Save asks for a name
    }
    MoveList list;
    FileVersion version;
    MoveListResult read = ReadMoveList(movePath_, list, &version);
    if (read.error == MoveListError::NotFound) {
        return;  // a new list, created by Save
    }
    if (!read.ok()) {
        TellProblem(services_.messages, this,
                    QStringLiteral("The move list %1 could not be read: %2.\n\nSave will ask for "
                                   "a file name.")
                        .arg(ExcerptOf(FromNativePath(movePath_)), FromReason(read.reason)));
        // Nothing of it is shown, so Save must not silently replace it.
        movePath_.clear();
        return;
    }
    version_ = version;
    Text1_->setText(services_.codec.ToDisplay(list.style));
    for (const std::string& move : list.moves) {
        List1_->addItem(services_.codec.ToDisplay(move));
    }
    loaded_ = Shown();
}

QStringList frmMoves::Shown() const {
    QStringList shown = {Text1_->text()};
    for (int i = 0; i < List1_->count(); ++i) {
        shown << List1_->item(i)->text();
    }
    return shown;
}

bool frmMoves::HasUnstoredChanges() const {
    // A move typed but not yet added is work too.
    return Shown() != loaded_ || !txtMove_->text().trimmed().isEmpty();
}

QString frmMoves::UnstoredWhere() const {
    return QStringLiteral("the move list editor");
}

bool frmMoves::StoreChanges() {
    // The typed move goes into the list first, as Add would put it there.
    if (!txtMove_->text().trimmed().isEmpty() && !Add()) {
        return false;
    }
    return Save();
}

std::optional<std::string> frmMoves::Stored(const QString& text, const QString& what) {
    std::optional<std::string> stored = services_.codec.ToStored(text);
    if (!stored) {
        const Unstorable unstorable = UnstorableCharacters(services_.codec, text);
        TellProblem(services_.messages, this,
                    QStringLiteral("The %1 holds %2, which a move list file cannot store. "
                                   "Please remove %3.")
                        .arg(what, unstorable.named,
                             unstorable.count > 1 ? QStringLiteral("them") : QStringLiteral("it")));
    }
    return stored;
}

bool frmMoves::Add() {
    std::optional<std::string> text = Stored(txtMove_->text(), QStringLiteral("move"));
    if (!text) {
        return false;
    }
    // Pasted lines become one move each, as Save will write them.
    QStringList moves;
    for (const std::string& move : MovesIn(*text)) {
        moves << services_.codec.ToDisplay(move);
    }
    if (moves.isEmpty()) {
        return true;  // nothing that shows: nothing to add
    }
    List1_->addItems(moves);
    txtMove_->clear();
    return true;
}

void frmMoves::Remove() {
    QListWidgetItem* item = List1_->currentItem();
    if (item && item->isSelected()) {
        delete List1_->takeItem(List1_->row(item));
        // Nothing is picked for the user: a second Remove removes nothing.
        List1_->setCurrentRow(-1);
        List1_->clearSelection();
    }
}

bool frmMoves::Save() {
    MoveList list;
    std::optional<std::string> style = Stored(Text1_->text(), QStringLiteral("style"));
    if (!style) {
        return false;
    }
    list.style = *style;
    for (int i = 0; i < List1_->count(); ++i) {
        std::optional<std::string> move = Stored(List1_->item(i)->text(), QStringLiteral("move"));
        if (!move) {
            return false;
        }
        list.moves.push_back(*move);
    }
    // What no file can hold is said before a name is asked for.
    if (Status status = CheckMoveList(list); !status.ok()) {
        TellProblem(
            services_.messages, this,
            QStringLiteral("The move list was not saved: %1.").arg(FromReason(status.reason())));
        return false;
    }
    bool asked = movePath_.empty();
    if (asked && !AskForPath(true)) {
        return false;  // nothing chosen: the window stays open, nothing written
    }
    if (!asked && ChangedElsewhere()) {
        switch (AskChangedElsewhere(services_.messages, this, FromNativePath(movePath_),
                                    QStringLiteral("move list"))) {
            case MessageAnswer::Yes:
                break;
            case MessageAnswer::No:
                if (!AskForPath(true, movePath_)) {
                    return false;  // the list stays the other program's
                }
                asked = true;
                break;
            default:
                return false;
        }
    }
    FileVersion written;
    Status status = WriteMoveList(movePath_, list, &written);
    if (!status.ok()) {
        TellProblem(services_.messages, this,
                    QStringLiteral("The move list was not saved to %1: %2.")
                        .arg(ExcerptOf(FromNativePath(movePath_)), FromReason(status.reason())));
        if (asked) {
            movePath_.clear();  // ask again next time
        }
        return false;
    }
    version_ = written;
    close();
    return true;
}

}  // namespace tarrowby
