#pragma once

#include <QMainWindow>
#include <QPointer>

#include "core/document/federation_document.h"
#include "gui/platform/services.h"
#include "core/roster/edit_session.h"

class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace tarrowby {

class DocumentCommands;

// The program's start-up window: the command list, the menus and the
// federation's caption. Closing it ends the program.
class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    frmMain(FederationDocument& doc, EditSession& session, Services& services,
            QWidget* parent = nullptr);

  public slots:
    // Frame caption and window title from the document.
    void RefreshFromDocument();
    void RunOption();

    void ShowFedOptions();
    void ShowRoster(const QString& kind);
    void BookCard();
    void ShowMoves();
    void ShowAbout();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void BuildMenus();
    QAction* AddItem(QMenu* menu, const QString& caption, const char* name,
                     const QKeySequence& shortcut = {});
    // Closes the windows that work on the document (roster, editors, match card).
    void CloseDocumentWindows();
    // Shows a single-instance window, or brings the one already open forward.
    void Present(QWidget* window);

    FederationDocument& doc_;
    EditSession& session_;
    Services& services_;
    DocumentCommands* commands_;

    QGroupBox* Frame1_;
    QListWidget* lstFed_;
    QPushButton* Command1_;

    QPointer<QWidget> about_;
    QPointer<QWidget> moves_;
    QPointer<QWidget> matchCard_;
};

}  // namespace tarrowby
