#include "gui/platform/file_dialogs.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>
#include <QTimer>

#include "core/platform/file_system.h"
#include "core/platform/program_folder.h"
#include "gui/platform/text_codec.h"
#include "gui/windows/screen_fit.h"

namespace tarrowby {
namespace {

// The folder a dialog starts in, as Qt can name it. A folder whose name has
// no exact QString (it is not valid UTF-8) is opened, and the dialog starts
// in it through the open descriptor's name under /proc; what the user picks
// there is named by the folder's own bytes again.
class StartFolder {
  public:
    explicit StartFolder(const std::string& folder) : folder_(folder) {
        if (folder.empty() || ToNativePath(FromNativePath(folder)) == folder) {
            shown_ = FromNativePath(folder);
            return;
        }
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ >= 0) {
            stand_in_ = "/proc/self/fd/" + std::to_string(fd_);
        }
        shown_ = FromNativePath(stand_in_.empty() ? folder : stand_in_);
    }
    ~StartFolder() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    StartFolder(const StartFolder&) = delete;
    StartFolder& operator=(const StartFolder&) = delete;

    const QString& Shown() const { return shown_; }
    // Only Qt's own dialog runs in this process, where the stand-in means
    // the folder.
    bool NeedsOwnDialog() const { return !stand_in_.empty(); }

    // The system path of a file the dialog gave.
    std::string PathOf(const QString& chosen) const {
        std::string path = ToNativePath(chosen);
        if (!stand_in_.empty() && path.compare(0, stand_in_.size() + 1, stand_in_ + "/") == 0) {
            path = folder_ + path.substr(stand_in_.size());
        }
        return path;
    }

  private:
    std::string folder_;
    std::string stand_in_;
    QString shown_;
    int fd_ = -1;
};

// Qt's file dialog, which closes the lists it opened (the completions of
// the file name typed) as it closes itself: while one is open, Qt does not
// make the window underneath active again when the dialog goes, and a
// screen reader is left in the dialog that has gone, silent.
class FileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;
    void done(int result) override {
        for (QWidget* popup = QApplication::activePopupWidget(); popup && popup->close();
             popup = QApplication::activePopupWidget()) {
        }
        QFileDialog::done(result);
    }
};

// The window the dialog returns to is made the active window again once
// the caller has done with the answer (filled the window, say), so its
// focused control takes the keys and is told to a screen reader as it is
// then, whatever the window manager did as the dialog went.
void ReturnTo(QWidget* parent) {
    if (parent != nullptr) {
        QWidget* window = parent->window();
        QTimer::singleShot(0, window, [window] { window->activateWindow(); });
    }
}

std::optional<std::string> Run(QWidget* parent, const FileDialogRequest& request, bool save) {
    const StartFolder start(request.initialFolder);
    FileDialog dialog(parent, request.title, start.Shown(), ToQtFilter(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save || !request.mustExist ? QFileDialog::AnyFile
                                                  : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (start.NeedsOwnDialog()) {
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    }
    if (!request.defaultSuffix.isEmpty()) {
        dialog.setDefaultSuffix(request.defaultSuffix);
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    // Qt's own dialog lays itself out for a large screen; on a small one
    // (or at a large scale) it is fitted to the screen as it shows.
    KeepOnScreen(&dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    ReturnTo(parent);
    if (!accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return start.PathOf(QDir::cleanPath(dialog.selectedFiles().constFirst()));
}

}  // namespace

QString ToQtFilter(const QString& barFilter) {
    const QStringList parts = barFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads "*.*" as names with a dot; the older dialogs meant every file.
        const QString description =
            QString(parts[i]).replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
        const QString patterns = QString(parts[i + 1])
                                     .replace(QLatin1Char(';'), QLatin1Char(' '))
                                     .replace(QStringLiteral("*.*"), QStringLiteral("*"));
        filters << (description.endsWith(QLatin1Char(')'))
                        ? description
                        : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

std::string FileDialogs::DocumentsFolder() const {
    return tarrowby::DocumentsFolder();
}

void StartBeside(FileDialogRequest& request, const std::string& path, const FileDialogs& dialogs) {
    std::string folder = FolderOf(path);
    if (!FolderTakesNewFiles(folder)) {
        folder = dialogs.DocumentsFolder();
    }
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    request.initialFolder = folder;
    request.fileName = FromNativePath(FreeFileName(folder, name));
}

std::optional<std::string> QtFileDialogs::Open(QWidget* parent, const FileDialogRequest& request) {
    return Run(parent, request, false);
}

std::optional<std::string> QtFileDialogs::Save(QWidget* parent, const FileDialogRequest& request) {
    return Run(parent, request, true);
}

}  // namespace tarrowby
