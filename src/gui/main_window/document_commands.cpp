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
    request.initialFolder = services.folder.Path();
    return request;
}

}  // namespace

DocumentCommands::DocumentCommands(DocumentModel& model, Services& services, QWidget* window)
    : QObject(window), model_(model), services_(services), window_(window) {}

bool DocumentCommands::MayDiscard() {
    if (!model_.Modified()) {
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
    model_.New();
    return true;
}

bool DocumentCommands::Open() {
    if (!MayDiscard()) {
        return false;
    }
    std::optional<std::string> chosen =
        services_.dialogs.Open(window_, FedDialog(QStringLiteral("Open Fed.."), services_));
    return chosen && Load(*chosen);
}

bool DocumentCommands::OpenFile(const std::string& path) {
    return MayDiscard() && Load(path);
}

bool DocumentCommands::Load(const std::string& path) {
    Status status = model_.Open(path);
    if (!status.ok()) {
        TellProblem(services_.messages, window_,
                    QStringLiteral("Cannot open %1: %2.")
                        .arg(ExcerptOf(QFileInfo(FromNativePath(path)).fileName()),
                             FromReason(status.reason())));
        return false;
    }
    return true;
}

bool DocumentCommands::Save() {
    // What no file can hold is said before anything is asked.
    if (Status fields = CheckFederationFields(model_.doc()); !fields.ok()) {
        TellProblem(
            services_.messages, window_,
            QStringLiteral("The federation was not saved: %1.").arg(FromReason(fields.reason())));
        return false;
    }
    const std::string path = model_.Path();
    if (path.empty()) {
        return SaveElsewhere();
    }
    if (model_.ChangedOnDisk()) {
        switch (AskChangedElsewhere(services_.messages, window_, FromNativePath(path),
                                    QStringLiteral("federation"))) {
            case MessageAnswer::Yes:
                break;
            case MessageAnswer::No:
                return SaveElsewhere();
            default:
                return false;
        }
    }
    // A file that cannot be written (read-only, say) does not trap the
    // work: after saying why, the save dialog offers another place.
    const Status status = SaveTo(path);
    return status.ok() || (!status.happened() && SaveElsewhere());
}

bool DocumentCommands::SaveElsewhere() {
    FileDialogRequest request = FedDialog(QStringLiteral("Save Fed.."), services_);
    if (!model_.Path().empty()) {
        StartBeside(request, model_.Path(), services_.dialogs);
    }
    request.defaultSuffix = QStringLiteral("tbf");
    std::optional<std::string> chosen = services_.dialogs.Save(window_, request);
    return chosen && SaveTo(*chosen).ok();
}

Status DocumentCommands::SaveTo(const std::string& path) {
    Status status = model_.Save(path);
    if (status.happened() && !status.ok()) {
        TellProblem(services_.messages, window_,
                    QStringLiteral("The federation was written to %1, but %2. Save again to be "
                                   "sure of it, or save it elsewhere.")
                        .arg(ExcerptOf(FromNativePath(path)), FromReason(status.reason())));
    } else if (!status.ok()) {
        TellProblem(services_.messages, window_,
                    QStringLiteral("The federation was not saved to %1: %2.")
                        .arg(ExcerptOf(FromNativePath(path)), FromReason(status.reason())));
    }
    return status;
}

}  // namespace tarrowby
