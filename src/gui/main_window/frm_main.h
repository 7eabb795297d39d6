#pragma once

#include <QMainWindow>
#include <QPointer>

#include "core/document/edit_session.h"
#include "gui/document/document_lists.h"
#include "gui/document/document_model.h"
#include "gui/platform/services.h"

class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace tarrowby {

class CaptionFrame;
class DocumentCommands;
class frmAbout;
class frmEdit;
class frmFedOptions;
class frmMoves;
class frmOneOnOne;
class RosterEditors;

// The program's start-up window: the command list, the menus and the
// federation's caption. Closing it ends the program.
class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    frmMain(DocumentModel& model, DocumentLists& lists, EditSession& session, Services& services,
            QWidget* parent = nullptr);

    // Opens the file as File > Open opens the one chosen in its dialog:
    // the file named on the command line, or dropped on the window.
    bool OpenFile(const std::string& path);
    // Opens the move list editor on the file, as Database > Moves does once
    // its dialog has given that name; an editor already open comes forward
    // as it is.
    void OpenMoveList(const std::string& path);
    // The file named on the command line: a move list (IsMoveListName) in
    // the move list editor, any other as a federation (OpenFile).
    void OpenNamed(const std::string& path);
    // At start-up, before a file named on the command line is opened:
    // offers to finish the saves that were stopped half way (but that of
    // the file `opening`, which opening it offers).
    void FinishUnfinishedSaves(const std::string& opening = {});

  public slots:
    // Frame caption and window title from the document.
    void RefreshFromDocument();
    // File > New and Open: first the question about each window that holds
    // unstored changes, then the document's own.
    void New();
    void Open();
    void RunOption();

    void ShowFedOptions();
    void ShowRoster(tarrowby::RecordKind kind);
    void BookCard();
    void ShowMoves();
    void ShowAbout();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // A federation file dropped on the window opens like Open.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildMenus();
    // The program's other windows that are open; without the move list
    // editor for `documentOnly`.
    QList<QWidget*> OtherWindows(bool documentOnly) const;
    QAction* AddItem(QMenu* menu, const QString& caption, const char* name,
                     const QKeySequence& shortcut = {});
    DocumentModel& model_;
    DocumentLists& lists_;
    Services& services_;
    DocumentCommands* commands_;

    CaptionFrame* commandFrame_;
    QListWidget* commandList_;
    QPushButton* runOption_;

    RosterEditors* editors_;
    QPointer<frmAbout> about_;
    QPointer<frmEdit> roster_;
    QPointer<frmFedOptions> fedOptions_;
    QPointer<frmMoves> moves_;
    QPointer<frmOneOnOne> matchCard_;
};

}  // namespace tarrowby
