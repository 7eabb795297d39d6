#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tarrowby {

struct FileDialogRequest {
    QString title;
    // Descriptions and patterns separated by vertical bars:
    // "Fed Files (*.tbf)|*.tbf|All Files (*.*)|*.*".
    QString filter;
    QString initialFolder;
    QString fileName;       // shown at start
    QString defaultSuffix;  // added to a typed name without one (save only)
    bool hideReadOnly = true;
    bool mustExist = true;  // open only: false lets a new name through
};

inline const QString kFedFilter = QStringLiteral("Fed Files (*.tbf)|*.tbf|All Files (*.*)|*.*");
inline const QString kMoveListFilter =
    QStringLiteral("Move Lists (*.tbm)|*.tbm|All Files (*.*)|*.*");

// Open and save dialogs; nothing when the user cancels. Tests give scripted
// file names.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual std::optional<QString> Open(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QString> Save(QWidget* parent, const FileDialogRequest& request) = 0;
};

// "A (*.a)|*.a|B|*.b" as Qt wants it: "A (*.a);;B (*.b)". "*.*" becomes
// "*", so "All Files" shows every file, dot or not.
QString ToQtFilter(const QString& barFilter);

class QtFileDialogs : public FileDialogs {
  public:
    std::optional<QString> Open(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> Save(QWidget* parent, const FileDialogRequest& request) override;
};

}  // namespace tarrowby
