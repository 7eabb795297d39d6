/*
 * Supplies the window flags, the Ok and Cancel buttons and the check of one field's text.
 * EditedRecord calls StorableField for each field whose control has changed and gives up the whole
 * edit at the first refusal, so one edit tells the user of one problem at most.
 */
#include "gui/roster/record_form.h"

#include <QPushButton>

namespace tarrowby {

Qt::WindowFlags EditorFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

QPushButton* OkButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("&Ok"), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setDefault(true);
    // Set outright, as Qt turns this on by itself only for a button whose parent is a dialog.
    button->setAutoDefault(true);
    return button;
}

QPushButton* CancelButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("&Cancel"), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter pressed while Cancel has the focus then goes to the default button instead of pressing
    // Cancel.
    button->setAutoDefault(false);
    return button;
}

std::optional<std::string> StorableField(const QString& text, const QString& label,
                                         Services& services, QWidget* window) {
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
        // After the message `stored` is still empty, so the return below refuses the field just as
        // the two checks above do.
        TellProblem(services.messages, window,
                    QStringLiteral("%1 holds %2, which a federation file cannot store. Please "
                                   "remove it.")
                        .arg(label, UnstorableCharacter(services.codec, text)));
    }
    return stored;
}

}  // namespace tarrowby
