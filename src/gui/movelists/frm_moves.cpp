#include "gui/movelists/frm_moves.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/movelists/move_list_file.h"
#include "gui/main_window/settle_unstored_changes.h"
#include "gui/widgets/control_habits.h"
#include "gui/widgets/desktop_font.h"
#include "gui/widgets/list_keys.h"
#include "gui/widgets/one_line.h"
#include "gui/widgets/screen_reader_events.h"
#include "gui/windows/finish_window.h"
#include "gui/windows/scrolling_body.h"

namespace tarrowby {
namespace {

// Hands back the same pointer with its own type, so a control is made, named and assigned in one
// expression.
template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Gives the control the focus as it goes out of scope.
class FocusOnceDone {
  public:
    explicit FocusOnceDone(QWidget* control) : control_(control) {}
    ~FocusOnceDone() { control_->setFocus(); }
    FocusOnceDone(const FocusOnceDone&) = delete;
    FocusOnceDone& operator=(const FocusOnceDone&) = delete;

  private:
    QWidget* control_;
};

}  // namespace

frmMoves::frmMoves(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName(QStringLiteral("frmMoves"));
    TakeControlHabits(this);
    setWindowTitle(QStringLiteral("Move List Editor"));
    setAttribute(Qt::WA_DeleteOnClose);

    styleLabel_ = Named(new QLabel(QStringLiteral("Move Style"), this), "lblStyle");
    style_ = Named(new QLineEdit(this), "Text1");
    auto* movesFrame = Named(new QGroupBox(QStringLiteral("Moves List"), this), "fraMoves");
    moves_ = Named(new QListWidget(movesFrame), "List1");
    auto* textFrame = Named(new QGroupBox(QStringLiteral("Move Text"), this), "fraMoveText");
    moveText_ = Named(new QLineEdit(textFrame), "txtMove");
    add_ = Named(new QPushButton(QStringLiteral("&Add"), this), "cmdAdd");
    remove_ = Named(new QPushButton(QStringLiteral("&Remove"), this), "cmdRemove");
    save_ = Named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cancel_ = Named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");

    ListBoxKeys(moves_);
    // Each control is named by its label, or by its frame where that is
    // its only label.
    styleLabel_->setBuddy(style_);
    moves_->setAccessibleName(movesFrame->title());
    moveText_->setAccessibleName(textFrame->title());
    // Pasted lines become one move each; a paste too long for the box to
    // draw quickly is refused.
    KeepLineBreaks(moveText_, kMoveTextMost, [this](qsizetype size) {
        const QLocale english(QLocale::English);
        TellProblem(services_.messages, this,
                    QStringLiteral("The paste was not taken: with it, Move Text would hold %1 "
                                   "characters, and it holds at most %2. Paste fewer lines at a "
                                   "time, adding each part with Add.")
                        .arg(english.toString(size), english.toString(kMoveTextMost)));
    });
    (new QVBoxLayout(movesFrame))->addWidget(moves_);
    (new QVBoxLayout(textFrame))->addWidget(moveText_);
    auto* style = new QHBoxLayout;
    style->addWidget(styleLabel_);
    style->addWidget(style_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {add_, remove_, save_, cancel_}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(ScrollingBody(this));
    layout->addLayout(style);
    layout->addWidget(movesFrame, 1);
    layout->addWidget(textFrame);
    AddBelowBody(this, buttons);  // in view however the rest scrolls

    connect(add_, &QPushButton::clicked, this, &frmMoves::Add);
    connect(remove_, &QPushButton::clicked, this, &frmMoves::Remove);
    connect(save_, &QPushButton::clicked, this, &frmMoves::Save);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

    resize(DesktopPixels(460), DesktopPixels(420));
    FinishWindow(this);
}

// Sets movePath_ only when a file is chosen, so after a cancelled dialog the earlier path still
// stands. The dialog starts in the services' folder unless `beside` names a file to start from.
bool frmMoves::AskForPath(bool save, const std::string& beside) {
    FileDialogRequest request;
    request.title = QStringLiteral("Open Movelist...");
    request.filter = kMoveListFilter;
    request.initialFolder = services_.folder.Path();
    if (!beside.empty()) {
        StartBeside(request, beside, services_.dialogs);
    }
    // Even when opening, a name with no file behind it may be chosen: Load takes it as a new list.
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

// With a version from the last read, the file is compared against it. Without one the editor has
// read no file at this path, so a file found there now counts as a change.
bool frmMoves::ChangedElsewhere() const {
    return version_ ? ChangedSince(movePath_, *version_) : StampOf(movePath_).has_value();
}

void frmMoves::Load() {
    // While the file is asked for and read, the window itself holds the
    // focus and says nothing of its boxes being filled; then the style box
    // takes the focus, and a screen reader reads it with the file's style
    // (the window is active again as soon as the dialog goes, before the
    // box is filled).
    setFocus();
    const FocusOnceDone focus(style_);
    if (AskForPath(false)) {
        Read();
    }
    // else an empty editor; Save asks for a name
}

void frmMoves::Load(const std::string& path) {
    setFocus();
    const FocusOnceDone focus(style_);
    movePath_ = path;
    Read();
}

void frmMoves::Read() {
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
    const QuietWhileFilling quiet(this);
    version_ = version;
    style_->setText(services_.codec.ToDisplay(list.style));
    style_->setCursorPosition(0);  // shown from its beginning, as every box is
    for (const std::string& move : list.moves) {
        moves_->addItem(services_.codec.ToDisplay(move));
    }
    loaded_ = Shown();
}

// The style comes first, then the moves in list order: style "Fast" with moves "Slam" and "Kick"
// gives "Fast", "Slam", "Kick". A changed order therefore counts as a difference too.
QStringList frmMoves::Shown() const {
    QStringList shown = {style_->text()};
    for (int i = 0; i < moves_->count(); ++i) {
        shown << moves_->item(i)->text();
    }
    return shown;
}

bool frmMoves::HasUnstoredChanges() const {
    // A move typed but not yet added is work too.
    return Shown() != loaded_ || !moveText_->text().trimmed().isEmpty();
}

QString frmMoves::UnstoredWhere() const {
    return QStringLiteral("the move list editor");
}

bool frmMoves::StoreChanges() {
    // The typed move goes into the list first, as Add would put it there.
    if (!moveText_->text().trimmed().isEmpty() && !Add()) {
        return false;
    }
    // Save tells the user itself why it failed, and closes the window when it succeeds.
    return Save();
}

// Converts display text to its stored form. On failure it names the characters at fault to the
// user and returns nothing, so callers only have to stop.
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
    std::optional<std::string> text = Stored(moveText_->text(), QStringLiteral("move"));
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
    moves_->addItems(moves);
    // Cleared only once the moves are in the list, so text that was refused stays for the user to
    // correct.
    moveText_->clear();
    return true;
}

void frmMoves::Remove() {
    QListWidgetItem* item = moves_->currentItem();
    // The current item need not be selected, and only a selected one is removed.
    if (item && item->isSelected()) {
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete moves_->takeItem(moves_->row(item));
        // Nothing is picked for the user: a second Remove removes nothing.
        moves_->setCurrentRow(-1);
        moves_->clearSelection();
    }
}

bool frmMoves::Save() {
    MoveList list;
    std::optional<std::string> style = Stored(style_->text(), QStringLiteral("style"));
    if (!style) {
        return false;
    }
    list.style = *style;
    for (int i = 0; i < moves_->count(); ++i) {
        std::optional<std::string> move = Stored(moves_->item(i)->text(), QStringLiteral("move"));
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
    for (;;) {
        Status status = WriteMoveList(movePath_, list, &written);
        if (status.ok()) {
            break;
        }
        if (status.happened()) {
            // Written and in place, yet perhaps not for good: the file is
            // this editor's now, and the window stays open with its work so
            // that Save can be tried again.
            version_ = written;
            TellProblem(services_.messages, this,
                        QStringLiteral("The move list was written to %1, but %2. Save again to be "
                                       "sure of it, or save it elsewhere.")
                            .arg(ExcerptOf(FromNativePath(movePath_)),
                                 FromReason(status.reason())));
            return false;
        }
        TellProblem(services_.messages, this,
                    QStringLiteral("The move list was not saved to %1: %2.")
                        .arg(ExcerptOf(FromNativePath(movePath_)), FromReason(status.reason())));
        if (asked) {
            movePath_.clear();  // ask again next time
            return false;
        }
        // A file that cannot be written (read-only, say) does not trap the
        // moves: the save dialog offers another place, beside it.
        if (!AskForPath(true, movePath_)) {
            return false;
        }
        asked = true;
    }
    version_ = written;
    close();
    return true;
}

void frmMoves::closeEvent(QCloseEvent* event) {
    // The close box and Alt+F4 (the window system's close) ask before they
    // let typed moves go, as Exit does. Cancel, Save and the main window's
    // own closing come here from the program, already settled.
    if (event->spontaneous() && !SettleUnstoredChanges({this}, services_.messages)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace tarrowby
