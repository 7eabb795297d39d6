#include "gui/platform/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace tarrowby {
namespace {

std::optional<QString> Run(QWidget* parent, const FileDialogRequest& request, bool save) {
    QFileDialog dialog(parent, request.title, request.initialFolder, ToQtFilter(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save || !request.mustExist ? QFileDialog::AnyFile
                                                  : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!request.defaultSuffix.isEmpty()) {
        dialog.setDefaultSuffix(request.defaultSuffix);
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QDir::cleanPath(dialog.selectedFiles().constFirst());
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

std::optional<QString> QtFileDialogs::Open(QWidget* parent, const FileDialogRequest& request) {
    return Run(parent, request, false);
}

std::optional<QString> QtFileDialogs::Save(QWidget* parent, const FileDialogRequest& request) {
    return Run(parent, request, true);
}

}  // namespace tarrowby
