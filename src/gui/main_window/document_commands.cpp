#include "gui/main_window/document_commands.h"

#include <QFileInfo>
#include <QWidget>

#include "core/document/federation_file.h"
#include "core/platform/leftover_temporaries.h"

namespace tarrowby {
namespace {

// Open and Save start from the same request; each then adds only what is its own, such as the
// suffix for a save.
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
        // Cancel, or any answer but Yes and No, keeps the document.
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
    // With nothing chosen, Load is not reached and the document stays as it was.
    return chosen && Load(*chosen);
}

bool DocumentCommands::OpenFile(const std::string& path) {
    // The order matters: the model may be given the new file only after the old document may go.
    return MayDiscard() && Load(path);
}

void DocumentCommands::FinishUnfinishedSaves(const std::string& opening) {
    const std::optional<FileStamp> skipped = opening.empty() ? std::nullopt : StampOf(opening);
    for (const UnfinishedSave& save : FindUnfinishedSaves()) {
        const std::optional<FileStamp> file = StampOf(save.path);
        if (skipped && file && file->device == skipped->device && file->inode == skipped->inode) {
            continue;
        }
        OfferToFinish(save, false);
    }
}

bool DocumentCommands::OfferToFinish(const UnfinishedSave& save, bool opening) {
    const QString file = ExcerptOf(FromNativePath(save.path));
    const QString state =
        save.fileUntouched ? QStringLiteral(
                                 "before it had written anything into the file, which still holds "
                                 "what it held before")
                           : QStringLiteral(
                                 "so the file may be only part written: it may hold neither what "
                                 "it held before nor what was being saved");
    const QString yes = QStringLiteral("Yes writes it into %1%2.")
                            .arg(file, opening ? QStringLiteral(" and opens it") : QString());
    const QString no = QStringLiteral(
                           "No leaves the file and the kept copy as they are%1; Tarrowby asks "
                           "again the next time the file is opened or Tarrowby starts.")
                           .arg(opening ? QStringLiteral(" and opens nothing") : QString());
    const MessageAnswer answer = services_.messages.Show(
        window_,
        QStringLiteral("Tarrowby was stopped while it was saving %1, %2. What was being saved was "
                       "kept whole, in %3.\n\n%4 %5")
            .arg(file, state, ExcerptOf(FromNativePath(save.kept)), yes, no),
        QStringLiteral("Unfinished Save"), MessageButtons::YesNo, MessageIcon::Question,
        MessageAnswer::Yes);
    if (answer != MessageAnswer::Yes) {
        return false;
    }
    Status status = FinishUnfinishedSave(save);
    if (!status.ok()) {
        TellProblem(
            services_.messages, window_,
            QStringLiteral("What was being saved could not be written into %1: %2. It "
                           "stays kept in %3.")
                .arg(file, FromReason(status.reason()), ExcerptOf(FromNativePath(save.kept))));
        return false;
    }
    return true;
}

bool DocumentCommands::SettleKilledSaves(const std::string& path) {
    if (std::optional<Leftover> newer = SettleLeftovers(path)) {
        const QString file = ExcerptOf(FromNativePath(path));
        const MessageAnswer answer = services_.messages.Show(
            window_,
            QStringLiteral("A save of %1 was stopped just before it took the file's place. What "
                           "it was saving was written whole beside the file, and is newer than "
                           "the file.\n\nYes puts it in the file's place and opens it. No "
                           "removes it and opens the file as it is.")
                .arg(file),
            QStringLiteral("Unfinished Save"), MessageButtons::YesNo, MessageIcon::Question,
            MessageAnswer::Yes);
        if (answer != MessageAnswer::Yes) {
            RemoveLeftover(*newer);
        } else if (Status taken = TakeLeftover(*newer, path); !taken.ok()) {
            TellProblem(services_.messages, window_,
                        QStringLiteral("What the save of %1 wrote could not be put in the "
                                       "file's place: %2. The file opens as it is.")
                            .arg(file, FromReason(taken.reason())));
        }
    }
    if (std::optional<UnfinishedSave> unfinished = FindUnfinishedSave(path)) {
        return OfferToFinish(*unfinished, true);
    }
    return true;
}

bool DocumentCommands::Load(const std::string& path) {
    if (!SettleKilledSaves(path)) {
        return false;
    }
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
