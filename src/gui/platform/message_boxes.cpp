/*
 * Builds the program's questions and notices and turns Qt's result back into a MessageAnswer. The
 * free functions only prepare wording, buttons and icon, then call Show on the MessageBoxes they
 * are given, so scripted boxes receive the same text as the Qt ones. QtMessageBoxes::Show builds a
 * new box for each call and blocks in exec() until it is answered.
 */
#include "gui/platform/message_boxes.h"

#include <QMessageBox>

#include "core/platform/message_text.h"

namespace tarrowby {

void TellProblem(MessageBoxes& messages, QWidget* parent, const QString& text) {
    messages.Show(parent, text, kMessageTitle, MessageButtons::Ok, MessageIcon::Exclamation);
}

MessageAnswer AskChangedElsewhere(MessageBoxes& messages, QWidget* parent, const QString& path,
                                  const QString& what) {
    // The two-argument arg() fills both places in one pass, so a path that itself contains "%2" is
    // shown as it is; chained arg() calls would replace it with `what`.
    return messages.Show(
        parent,
        QStringLiteral("%1 has been changed by another program since Tarrowby read or wrote "
                       "it.\n\nYes replaces it with this %2, No saves this %2 under another "
                       "name, Cancel saves nothing.")
            .arg(ExcerptOf(path), what),
        QStringLiteral("File Changed"), MessageButtons::YesNoCancel, MessageIcon::Exclamation,
        MessageAnswer::No);
}

QString ExcerptOf(const QString& text, int limit) {
    // Only what an excerpt can show is converted, however long the text.
    const qsizetype enough = 4 * limit;
    // With a limit of 40, a text over 320 characters is reduced to its first 160 and last 160
    // before conversion, so both ends still reach Excerpt.
    const QString ends = text.size() > 2 * enough ? text.left(enough) + text.right(enough) : text;
    return QString::fromStdString(Excerpt(ends.toStdString(), static_cast<size_t>(limit)));
}

QString PlainCaption(const QString& text) {
    QString plain = text;
    // replace() changes the string in place, hence the copy: "R&D" becomes "R&&D", which Qt draws
    // with one ampersand.
    return plain.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

MessageAnswer QtMessageBoxes::Show(QWidget* parent, const QString& text, const QString& title,
                                   MessageButtons buttons, MessageIcon icon,
                                   std::optional<MessageAnswer> enterAnswer) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    // Qt's default format guesses, and would take a file name holding tags for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MessageIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
    }
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // The answer should be among the buttons set above; Qt ignores a default button the box does
    // not have.
    if (enterAnswer) {
        switch (*enterAnswer) {
            case MessageAnswer::Ok:
                box.setDefaultButton(QMessageBox::Ok);
                break;
            case MessageAnswer::Yes:
                box.setDefaultButton(QMessageBox::Yes);
                break;
            case MessageAnswer::No:
                box.setDefaultButton(QMessageBox::No);
                break;
            case MessageAnswer::Cancel:
                box.setDefaultButton(QMessageBox::Cancel);
                break;
        }
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        default:
            // Cancel has no case of its own and arrives here, while an OK-only box answers Ok
            // however it is closed.
            return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

}  // namespace tarrowby
