#pragma once

#include <QString>
#include <optional>

#include "core/platform/message_text.h"

class QWidget;

namespace tarrowby {

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Exclamation };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Modal message boxes. Tests give scripted answers. `enterAnswer` is the
// default button, the answer Enter gives: a question that protects someone
// else's work makes it the answer that keeps that work. Without one the
// first button is the default.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer Show(QWidget* parent, const QString& text, const QString& title,
                               MessageButtons buttons, MessageIcon icon,
                               std::optional<MessageAnswer> enterAnswer = std::nullopt) = 0;
};

// The title of the program's own messages.
inline const QString kMessageTitle = QStringLiteral("Tarrowby Message");

// A problem the user must read: the program's title, OK and an exclamation
// icon.
void TellProblem(MessageBoxes& messages, QWidget* parent, const QString& text);

// Asks before replacing `path`, which another program changed since
// Tarrowby read or wrote it: Yes replaces it with this `what` ("federation",
// "move list"), No saves under another name, Cancel saves nothing. Enter
// gives No, which keeps the other program's work.
MessageAnswer AskChangedElsewhere(MessageBoxes& messages, QWidget* parent, const QString& path,
                                  const QString& what);

// What the user typed or chose (a name, a path), cut to a short, marked
// excerpt for a message.
QString ExcerptOf(const QString& text, int limit = static_cast<int>(kShownWhole));

// A name as a caption of a frame, button or check box shows it: plain text,
// every "&" a character and not an access key.
QString PlainCaption(const QString& text);

// Message boxes show their text as plain text, never as rich text.
class QtMessageBoxes : public MessageBoxes {
  public:
    MessageAnswer Show(QWidget* parent, const QString& text, const QString& title,
                       MessageButtons buttons, MessageIcon icon,
                       std::optional<MessageAnswer> enterAnswer = std::nullopt) override;
};

}  // namespace tarrowby
