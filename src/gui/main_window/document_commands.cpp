#include "gui/main_window/document_commands.h"

#include <QFileInfo>
#include <QWidget>

#include "core/document/federation_file.h"

namespace tarrowby {
namespace {

FileDialogRequest FedDialog(const QString& title, const Services& services) {
    FileDialogRequest request;
    request.title = title;
    request.filter = kFedFilter;
    request.initialFolder = FromNativePath(services.folder.Path());
    return request;
}

}  // namespace

DocumentCommands::DocumentCommands(FederationDocument& doc, Services& services, QWidget* window)
    : QObject(window), doc_(doc), services_(services), window_(window) {}

bool DocumentCommands::MayDiscard() {
    if (!doc_.Modified) {
        return true;
    }
    switch (services_.messages.Show(window_, QStringLiteral("Do you want to save changes?"),
                                    QStringLiteral("Save Changes"), MessageButtons::YesNoCancel,
                                    MessageIcon::Question)) {
        case MessageAnswer::Yes:
            return Save();
        case MessageAnswer::No:
            return true;
        default:
            return false;
    }
}

bool DocumentCommands::New() {
    if (!MayDiscard()) {
        return false;
    }
    emit replacing();
    doc_.ResetDocument();
    emit changed();
    return true;
}

bool DocumentCommands::Open() {
    if (!MayDiscard()) {
        return false;
    }
    std::optional<QString> chosen =
        services_.dialogs.Open(window_, FedDialog(QStringLiteral("Open Fed.."), services_));
    if (!chosen) {
        return false;
    }
    // Loaded aside first, so a failure leaves the open document alone.
    FederationDocument loaded;
    Status status = LoadFederationFile(loaded, ToNativePath(*chosen));
    if (!status.ok()) {
        TellProblem(services_.messages, window_,
                    QStringLiteral("Cannot open %1.\n\n%2")
                        .arg(QFileInfo(*chosen).fileName(), FromReason(status.reason())));
        return false;
    }
    emit replacing();
    doc_ = std::move(loaded);
    emit changed();
    return true;
}

bool DocumentCommands::Save() {
    if (!doc_.FedPath.empty()) {
        return SaveTo(FromNativePath(doc_.FedPath));
    }
    FileDialogRequest request = FedDialog(QStringLiteral("Save Fed.."), services_);
    request.fileName = FromNativePath(doc_.FedPath);
    request.defaultSuffix = QStringLiteral("tbf");
    std::optional<QString> chosen = services_.dialogs.Save(window_, request);
    return chosen && SaveTo(*chosen);
}

bool DocumentCommands::SaveTo(const QString& path) {
    const std::string native = ToNativePath(path);
    Status status = SaveFederationFile(doc_, native);
    if (!status.ok()) {
        TellProblem(services_.messages, window_,
                    QStringLiteral("The federation was not saved to %1.\n\n%2")
                        .arg(path, FromReason(status.reason())));
        return false;
    }
    doc_.FedPath = native;
    doc_.Modified = false;
    emit changed();
    return true;
}

}  // namespace tarrowby
