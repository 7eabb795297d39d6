#include "gui/roster/record_editor.h"

#include <QPushButton>

#include "core/document/field_io.h"
#include "gui/roster/field_form.h"
#include "gui/widgets/control_habits.h"

namespace tarrowby {

Qt::WindowFlags EditorFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

QPushButton* OkButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("&Ok"), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setDefault(true);
    return button;
}

QPushButton* CancelButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("&Cancel"), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QString NotStored(const QString& what, const Status& status) {
    return QStringLiteral("The %1 was not stored: %2.").arg(what, FromReason(status.reason()));
}

std::optional<std::string> StorableField(const QString& text, const QString& label,
                                         Services& services, QWidget* window) {
    // Line breaks and quotes are looked for before the codec is asked, so each gets a message of
    // its own. Every refusal is told here; the caller only has to stop when it gets nothing.
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
        TellProblem(services.messages, window,
                    QStringLiteral("%1 holds a line break, which a field of a federation file "
                                   "cannot store. Please remove it.")
                        .arg(label));
        return std::nullopt;
    }
    if (text.contains(QLatin1Char('"'))) {
        TellProblem(services.messages, window,
                    QStringLiteral("%1 holds a double quote (\"), which a federation file cannot "
                                   "store. Please remove it.")
                        .arg(label));
        return std::nullopt;
    }
    std::optional<std::string> stored = services.codec.ToStored(text);
    if (!stored) {
        const Unstorable unstorable = UnstorableCharacters(services.codec, text);
        TellProblem(services.messages, window,
                    QStringLiteral("%1 holds %2, which a federation file cannot store. Please "
                                   "remove %3.")
                        .arg(label, unstorable.named,
                             unstorable.count > 1 ? QStringLiteral("them") : QStringLiteral("it")));
    }
    return stored;
}

int ScalePosition(const std::string& stored) {
    int value = 1;
    if (!ParseCount(stored, value)) {
        return 1;
    }
    // Held to the scale of 1 to 10: a stored 15 gives 10 and a stored 0 gives 1, as does text that
    // ParseCount refuses.
    return value < 1 ? 1 : (value > 10 ? 10 : value);
}

bool CheckedValue(const std::string& stored) {
    int value = 0;
    // Only a stored 1 counts as checked; a 2 or text that does not parse gives false.
    return ParseCount(stored, value) && value == 1;
}

RecordEditor::RecordEditor(DocumentModel& model, DocumentLists& lists, Services& services,
                           std::optional<RecordId> record, const QString& what,
                           const QString& where, QWidget* parent)
    : QDialog(parent, EditorFlags()),
      model_(model),
      lists_(lists),
      services_(services),
      record_(record),
      what_(what),
      where_(where) {
    TakeControlHabits(this);
    setAttribute(Qt::WA_DeleteOnClose);
}

void RecordEditor::Finish(QPushButton* ok, QPushButton* cancel) {
    connect(ok, &QPushButton::clicked, this, &RecordEditor::Ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    CloseWhenReplaced(this, model_);
    // Shown is virtual and reads the derived editor's controls, so the constructor could not call
    // it. Whatever differs from this snapshot later counts as an unstored change.
    shownAtLoad_ = Shown();
}

bool RecordEditor::Ok() {
    const std::optional<Status> status = Store();
    if (!status) {
        return false;  // refused, and the user told why
    }
    if (!status->ok()) {
        TellProblem(services_.messages, this, NotStored(what_, *status));
        return false;
    }
    accept();
    return true;
}

}  // namespace tarrowby
