#include "gui/main_window/frm_main.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/main_window/caption_frame.h"
#include "gui/main_window/command_line.h"
#include "gui/main_window/document_commands.h"
#include "gui/main_window/frm_about.h"
#include "gui/main_window/settle_unstored_changes.h"
#include "gui/match/frm_one_on_one.h"
#include "gui/movelists/frm_moves.h"
#include "gui/roster/frm_edit.h"
#include "gui/roster/frm_fed_options.h"
#include "gui/roster/roster_editors.h"
#include "gui/widgets/control_habits.h"
#include "gui/widgets/desktop_font.h"
#include "gui/widgets/list_keys.h"
#include "gui/windows/finish_window.h"
#include "gui/windows/placement.h"

namespace tarrowby {
namespace {

// The federation file (a local ".tbf" file) dropped on the window, by the
// system's own bytes of its path, which the drop carries %-escaped.
std::optional<std::string> DroppedFederation(const QMimeData* data) {
    if (!data) {
        return std::nullopt;
    }
    // A uri-list has one address to a line, with lines ending in CR LF, so splitting at the LF
    // leaves a CR that the trim below takes off.
    const QList<QByteArray> lines = data->data(QStringLiteral("text/uri-list")).split('\n');
    for (QByteArray line : lines) {
        line = line.trimmed();
        const QUrl url = QUrl::fromEncoded(line);
        // In a uri-list a line starting with '#' is a comment. The first line that passes every
        // test is taken and later ones are ignored, so dropping two federation files opens the
        // first.
        if (line.isEmpty() || line.startsWith('#') || !url.isLocalFile() ||
            !url.path().endsWith(QStringLiteral(".tbf"), Qt::CaseInsensitive)) {
            continue;
        }
        // The path is taken fully encoded and unescaped as bytes, so "%E9" gives the single byte
        // E9. Decoding it to a QString first would damage a name that is not valid UTF-8.
        return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())
            .toStdString();
    }
    return std::nullopt;
}

// RunOption compares the chosen entry with these exact texts, so a wording changed here must be
// changed there too.
const QStringList kCommandEntries = {
    QStringLiteral("Edit Fed"),       QStringLiteral("Edit Wrestler"),
    QStringLiteral("Edit Tag Teams"), QStringLiteral("Edit Titles"),
    QStringLiteral("Edit Referees"),  QStringLiteral("Edit Commentators"),
    QStringLiteral("Book Card"),      QStringLiteral("Rankings"),
};

}  // namespace

frmMain::frmMain(DocumentModel& model, DocumentLists& lists, EditSession& session,
                 Services& services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      model_(model),
      lists_(lists),
      services_(services),
      commands_(new DocumentCommands(model, services, this)),
      editors_(new RosterEditors(model, lists, session, services, this)) {
    setObjectName(QStringLiteral("frmMain"));
    TakeControlHabits(this);
    setAcceptDrops(true);

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    commandFrame_ = new CaptionFrame(central);
    commandFrame_->setObjectName(QStringLiteral("Frame1"));
    auto* inner = new QVBoxLayout(commandFrame_);
    commandList_ = new QListWidget(commandFrame_);
    commandList_->setObjectName(QStringLiteral("lstFed"));
    commandList_->addItems(kCommandEntries);
    commandList_->setCurrentRow(-1);
    ListBoxKeys(commandList_);
    runOption_ = new QPushButton(QStringLiteral("Run Option"), commandFrame_);
    runOption_->setObjectName(QStringLiteral("Command1"));
    inner->addWidget(commandList_);
    inner->addWidget(runOption_);
    outer->addWidget(commandFrame_);
    setCentralWidget(central);
    BuildMenus();

    connect(runOption_, &QPushButton::clicked, this, &frmMain::RunOption);
    connect(commandList_, &QListWidget::itemDoubleClicked, this, &frmMain::RunOption);
    // Enter on an entry runs it too, as in any list of commands.
    for (QKeySequence enter : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        new QShortcut(enter, commandList_, this, &frmMain::RunOption, Qt::WidgetShortcut);
    }
    // The caption and the title follow the document.
    connect(&model_, &DocumentModel::federationChanged, this, &frmMain::RefreshFromDocument);
    connect(&model_, &DocumentModel::pathChanged, this, &frmMain::RefreshFromDocument);
    connect(&model_, &DocumentModel::modifiedChanged, this, &QWidget::setWindowModified);

    resize(DesktopPixels(300), DesktopPixels(320));
    RefreshFromDocument();
    FinishWindow(this);
}

// The object name is set apart from the caption, so code can find an item by a name that does not
// change with its wording or its "&".
QAction* frmMain::AddItem(QMenu* menu, const QString& caption, const char* name,
                          const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

void frmMain::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* fileNew = AddItem(file, QStringLiteral("New"), "mnuFile_New", Qt::CTRL | Qt::Key_N);
    file->addSeparator();
    QAction* open = AddItem(file, QStringLiteral("&Open"), "mnuFile_Open", Qt::CTRL | Qt::Key_O);
    QAction* save = AddItem(file, QStringLiteral("&Save"), "mnuFile_Save", Qt::CTRL | Qt::Key_S);
    AddItem(file, QStringLiteral("Save &As"), "mnuFile_SaveAs");
    file->addSeparator();
    QAction* exit = AddItem(file, QStringLiteral("&Exit"), "mnuFile_Exit");
    connect(fileNew, &QAction::triggered, this, &frmMain::New);
    connect(open, &QAction::triggered, this, &frmMain::Open);
    // Save goes straight to the commands, while New and Open pass through this window, which
    // settles the other windows first.
    connect(save, &QAction::triggered, commands_, &DocumentCommands::Save);
    // Exit closes the window instead of quitting the application, so closeEvent still gets to ask
    // about unsaved work.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* database = menuBar()->addMenu(QStringLiteral("&Database"));
    database->setObjectName(QStringLiteral("mnuDatabase"));
    QAction* moves =
        AddItem(database, QStringLiteral("&Moves"), "mnuDatabase_Moves", Qt::CTRL | Qt::Key_M);
    AddItem(database, QStringLiteral("&Commentary"), "mnuDatabase_Commentary");
    AddItem(database, QStringLiteral("&Gimmicks"), "mnuDatabase_Gimmicks", Qt::CTRL | Qt::Key_G);
    AddItem(database, QStringLiteral("&Arenas"), "mnuDatabase_Arenas");
    connect(moves, &QAction::triggered, this, &frmMain::ShowMoves);

    QMenu* fed = menuBar()->addMenu(QStringLiteral("F&ed"));
    fed->setObjectName(QStringLiteral("mnuFed"));
    QAction* options = AddItem(fed, QStringLiteral("&Fed Options"), "mnuFed_FedOptions");
    fed->addSeparator();
    QMenu* edit = fed->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuFed_Edit"));
    QAction* wrestlers =
        AddItem(edit, QStringLiteral("&Wrestlers"), "mnuFed_Wrestlers", Qt::CTRL | Qt::Key_W);
    AddItem(edit, QStringLiteral("&Teams"), "mnuFed_Teams", Qt::CTRL | Qt::Key_T);
    QAction* titles = AddItem(edit, QStringLiteral("T&itles"), "mnuFed_Titles");
    AddItem(edit, QStringLiteral("&Commentators"), "mnuFed_Commentators");
    AddItem(edit, QStringLiteral("&Referees"), "mnuFed_Referees");
    fed->addSeparator();
    QAction* bookCard =
        AddItem(fed, QStringLiteral("&Book Card"), "mnuFed_BookCard", Qt::CTRL | Qt::Key_B);
    AddItem(fed, QStringLiteral("&Rankings"), "mnuFed_Rankings");
    connect(options, &QAction::triggered, this, &frmMain::ShowFedOptions);
    // The lambda supplies the kind, which the action's signal cannot.
    connect(wrestlers, &QAction::triggered, this, [this] { ShowRoster(RecordKind::Wrestler); });
    connect(titles, &QAction::triggered, this, [this] { ShowRoster(RecordKind::Title); });
    connect(bookCard, &QAction::triggered, this, &frmMain::BookCard);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    AddItem(help, QStringLiteral("&Help"), "mnuHelp_Help");
    help->addSeparator();
    QAction* about = AddItem(help, QStringLiteral("&About"), "mnuHelp_About");
    connect(about, &QAction::triggered, this, &frmMain::ShowAbout);
}

void frmMain::RefreshFromDocument() {
    const FederationDocument& doc = model_.doc();
    const QString caption = services_.codec.ToDisplay(doc.FederationCaption());
    commandFrame_->SetCaption(caption);
    commandList_->setAccessibleName(caption);  // the list is named by its frame
    if (model_.Path().empty()) {
        // Qt shows the "[*]" as an asterisk while the window is marked modified and as nothing
        // otherwise. A file north.tbf gives "north.tbf[*] - Tarrowby", which reads "north.tbf* -
        // Tarrowby" with unsaved changes.
        setWindowTitle(QStringLiteral("Tarrowby[*]"));
    } else {
        setWindowTitle(QFileInfo(FromNativePath(model_.Path())).fileName() +
                       QStringLiteral("[*] - Tarrowby"));
    }
    setWindowModified(model_.Modified());
}

void frmMain::RunOption() {
    const QListWidgetItem* item = commandList_->currentItem();
    // In a Qt list the current item and the selected one are separate things: an item can stay
    // current after its selection is cleared, and then it must not run.
    if (!item || !item->isSelected()) {
        return;
    }
    const QString entry = item->text();
    if (entry == QLatin1String("Edit Fed")) {
        ShowFedOptions();
    } else if (entry == QLatin1String("Edit Wrestler")) {
        ShowRoster(RecordKind::Wrestler);
    } else if (entry == QLatin1String("Edit Titles")) {
        ShowRoster(RecordKind::Title);
    } else if (entry == QLatin1String("Book Card")) {
        BookCard();
    }
}

void frmMain::ShowFedOptions() {
    ShowSingle(fedOptions_, [this] { return new frmFedOptions(model_, lists_, services_, this); });
}

void frmMain::ShowRoster(RecordKind kind) {
    ShowSingle(roster_, [this] {
        return new frmEdit(model_, lists_, services_, *editors_, this);
    })->OpenFor(kind);
}

void frmMain::BookCard() {
    if (model_.doc().WrestlerCount() < 2) {
        services_.messages.Show(this, QStringLiteral("Not Enough Wrestlers!!"), kMessageTitle,
                                MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    ShowSingle(matchCard_, [this] { return new frmOneOnOne(model_, lists_, services_, this); });
}

void frmMain::ShowMoves() {
    // This is noted before ShowSingle, after which moves_ is set either way. Load then runs only
    // for a newly opened editor, and asking for one that is already open does not load over the
    // list in it.
    const bool opening = !moves_;
    ShowSingle(moves_, [this] { return new frmMoves(services_, this); });
    if (opening) {
        moves_->Load();  // once shown, so its dialog opens over it
    }
}

void frmMain::OpenMoveList(const std::string& path) {
    const bool opening = !moves_;
    ShowSingle(moves_, [this] { return new frmMoves(services_, this); });
    if (opening) {
        moves_->Load(path);
    }
}

void frmMain::OpenNamed(const std::string& path) {
    if (IsMoveListName(path)) {
        OpenMoveList(path);
    } else {
        OpenFile(path);
    }
}

void frmMain::ShowAbout() {
    ShowSingle(about_, [this] { return new frmAbout(this); });
}

QList<QWidget*> frmMain::OtherWindows(bool documentOnly) const {
    QList<QWidget*> windows;
    // Direct children also include the menu bar and the central widget; isWindow keeps only those
    // that are windows of their own.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The move list editor works on its own file, not on the document.
        if (child->isWindow() && !(documentOnly && child == moves_)) {
            windows << child;
        }
    }
    return windows;
}

void frmMain::New() {
    // A false here stops the command before the document is asked about or replaced. The move list
    // editor is left out, as a new document does not touch its file.
    if (SettleUnstoredChanges(OtherWindows(true), services_.messages)) {
        commands_->New();
    }
}

void frmMain::Open() {
    if (SettleUnstoredChanges(OtherWindows(true), services_.messages)) {
        commands_->Open();
    }
}

void frmMain::FinishUnfinishedSaves(const std::string& opening) {
    commands_->FinishUnfinishedSaves(opening);
}

bool frmMain::OpenFile(const std::string& path) {
    // The && keeps the same order as New and Open, for a file from the command line as well as for
    // a dropped one.
    return SettleUnstoredChanges(OtherWindows(true), services_.messages) &&
           commands_->OpenFile(path);
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    // The same test decides here and in dropEvent, so a drag is welcomed only if its drop would
    // find a file to open.
    if (DroppedFederation(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void frmMain::dropEvent(QDropEvent* event) {
    if (std::optional<std::string> path = DroppedFederation(event->mimeData())) {
        // The drop counts as taken even if the user then declines or the file cannot be opened;
        // OpenFile's answer is not needed here.
        event->acceptProposedAction();
        OpenFile(*path);
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing ends the whole program, so here the move list editor is settled too, unlike for New
    // and Open. The document's own question comes last, and is skipped if a window has already
    // refused.
    if (!SettleUnstoredChanges(OtherWindows(false), services_.messages) ||
        !commands_->MayDiscard()) {
        // An ignored close event keeps the main window open, and no other window has been closed
        // by this handler yet.
        event->ignore();
        return;
    }
    // Every other window of the program goes with the main window.
    for (QWidget* window : OtherWindows(false)) {
        window->close();
    }
    event->accept();
}

}  // namespace tarrowby
