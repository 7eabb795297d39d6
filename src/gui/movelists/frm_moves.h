#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "core/platform/file_system.h"
#include "gui/platform/services.h"
#include "gui/windows/unstored_changes.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarrowby {

// The move list editor: the style and the moves of one move list file,
// chosen when the window opens and written back by Save.
//
// Move Text holds at most this many characters (about 3,000 lines of
// moves): a one-line box draws the whole of its text at every repaint, so
// a longer text would keep the window busy drawing.
inline constexpr qsizetype kMoveTextMost = 100000;

class frmMoves : public QWidget, public UnstoredChanges {
    Q_OBJECT
  public:
    explicit frmMoves(Services& services, QWidget* parent = nullptr);

    // A style or list of moves that differs from the file's (or, for a new
    // list, that holds anything), or a move typed but not yet added.
    bool HasUnstoredChanges() const override;
    QString UnstoredWhere() const override;
    bool StoreChanges() override;

    // Asks for the file and reads it into the window. A name that does not
    // exist yet starts a new list.
    void Load();
    // The same for a file named without the dialog (on the command line).
    void Load(const std::string& path);

    // The file being edited (the system's bytes); empty when none.
    const std::string& MovePath() const { return movePath_; }

  public slots:
    // Adds the typed move (one per line); false when it holds a character
    // the file cannot store, as the user is told.
    bool Add();
    void Remove();
    // Writes the list and closes the window; false when nothing was written.
    // When its file cannot be written, says why and offers the save dialog.
    bool Save();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // Reads the file movePath_ names into the window.
    void Read();
    // The file dialog; a save dialog for a copy of the list starts beside
    // the file `beside` names.
    bool AskForPath(bool save, const std::string& beside = {});
    // Whether the file was changed by another program since this window
    // read or wrote it (or made where there was none).
    bool ChangedElsewhere() const;
    // The style and then every move, as shown.
    QStringList Shown() const;
    // The text as the file stores it; tells the user and gives nothing when
    // it holds a character the file cannot store.
    std::optional<std::string> Stored(const QString& text, const QString& what);

    Services& services_;
    std::string movePath_;
    // The file as it was read or written; nothing while there was none.
    std::optional<FileVersion> version_;
    QStringList loaded_{QString()};  // what Shown() gave as the file was read

    QLabel* styleLabel_;
    QLineEdit* style_;
    QListWidget* moves_;
    QLineEdit* moveText_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* save_;
    QPushButton* cancel_;
};

}  // namespace tarrowby
