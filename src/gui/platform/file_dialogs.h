#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace tarrowby {

// Paths here are the system's own bytes, whatever they are: a folder whose
// name is not valid UTF-8 has no exact QString, so paths never pass through
// one on their way to or from a dialog.
struct FileDialogRequest {
    QString title;
    // Descriptions and patterns separated by vertical bars:
    // "Fed Files (*.tbf)|*.tbf|All Files (*.*)|*.*".
    QString filter;
    std::string initialFolder;
    QString fileName;       // shown at start
    QString defaultSuffix;  // added to a typed name without one (save only)
    bool hideReadOnly = true;
    bool mustExist = true;  // open only: false lets a new name through
};

inline const QString kFedFilter = QStringLiteral("Fed Files (*.tbf)|*.tbf|All Files (*.*)|*.*");
inline const QString kMoveListFilter =
    QStringLiteral("Move Lists (*.tbm)|*.tbm|All Files (*.*)|*.*");

// Open and save dialogs: the chosen file's path, or nothing when the user
// cancels. Tests give scripted file names and their own documents folder.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::string> Open(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> Save(QWidget* parent, const FileDialogRequest& request) = 0;
    // The user's documents folder (see the core's DocumentsFolder).
    virtual std::string DocumentsFolder() const;
};

// Sets up a save dialog for keeping a file's content under another name
// (its file was changed by another program, or cannot be written): it
// starts in the file's own folder, or in the user's documents folder where
// no new file can be made there, on a name that takes no file already in
// that folder ("league (2).tbf" beside "league.tbf").
void StartBeside(FileDialogRequest& request, const std::string& path, const FileDialogs& dialogs);

// "A (*.a)|*.a|B|*.b" as Qt wants it: "A (*.a);;B (*.b)". "*.*" becomes
// "*", so "All Files" shows every file, dot or not.
QString ToQtFilter(const QString& barFilter);

// Qt's file dialogs. One starts inside its folder whatever bytes the
// folder's name holds.
class QtFileDialogs : public FileDialogs {
  public:
    std::optional<std::string> Open(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<std::string> Save(QWidget* parent, const FileDialogRequest& request) override;
};

}  // namespace tarrowby
