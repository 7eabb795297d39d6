#include "gui/widgets/one_line.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QValidator>
#include <algorithm>
#include <utility>

namespace tarrowby {
namespace {

// What a text box takes of what is typed or pasted: printable text only.
// A tab becomes a space, and every other control character (C0, DEL and
// C1) is dropped. In a one-line box a line break becomes a space too (CR
// LF one space); a box that keeps line breaks keeps CR and LF and makes the
// Unicode line and paragraph separators LF.
class PrintableText : public QValidator {
  public:
    PrintableText(QLineEdit* edit, bool keepBreaks) : QValidator(edit), keepBreaks_(keepBreaks) {}

    State validate(QString& input, int& pos) const override {
        if (std::any_of(input.begin(), input.end(), [this](QChar ch) { return Changes(ch); })) {
            const QString before = Cleaned(input.left(pos));
            input = Cleaned(input);
            pos = static_cast<int>(before.size());
        }
        return Acceptable;
    }

  private:
    static bool IsLineEnd(QChar ch) { return ch == QLatin1Char('\r') || ch == QLatin1Char('\n'); }
    static bool IsSeparator(QChar ch) { return ch == QChar(0x2028) || ch == QChar(0x2029); }
    static bool IsControl(QChar ch) {
        const char16_t code = ch.unicode();
        return code < 0x20 || (code >= 0x7F && code <= 0x9F);
    }
    bool Changes(QChar ch) const {
        return IsSeparator(ch) || (IsControl(ch) && !(keepBreaks_ && IsLineEnd(ch)));
    }
    QString Cleaned(const QString& text) const {
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (!Changes(ch)) {
                out += ch;
            } else if (keepBreaks_ && IsSeparator(ch)) {
                out += QLatin1Char('\n');
            } else if (ch == QLatin1Char('\r') && i + 1 < text.size() &&
                       text[i + 1] == QLatin1Char('\n')) {
                continue;  // the LF that follows makes the space
            } else if (IsLineEnd(ch) || IsSeparator(ch) || ch == QLatin1Char('\t')) {
                out += QLatin1Char(' ');
            }
            // any other control character is dropped
        }
        return out;
    }

    bool keepBreaks_;
};

// PrintableText for a box that keeps line breaks, holding at most `most`
// characters.
class PrintableLines : public PrintableText {
  public:
    PrintableLines(QLineEdit* edit, qsizetype most, std::function<void(qsizetype)> refused)
        : PrintableText(edit, true), edit_(edit), most_(most), refused_(std::move(refused)) {}

    State validate(QString& input, int& pos) const override {
        if (input.size() > most_) {
            // Said once the box has put its text back, not in the middle
            // of its change.
            QMetaObject::invokeMethod(
                edit_,
                [refused = refused_, size = input.size(), edit = QPointer<QLineEdit>(edit_)] {
                    if (edit) {
                        refused(size);
                    }
                },
                Qt::QueuedConnection);
            return Invalid;
        }
        return PrintableText::validate(input, pos);
    }

  private:
    QLineEdit* edit_;
    qsizetype most_;
    std::function<void(qsizetype)> refused_;
};

}  // namespace

void KeepLineBreaks(QLineEdit* edit, qsizetype most, std::function<void(qsizetype)> refused) {
    edit->setValidator(new PrintableLines(edit, most, std::move(refused)));
}

void TakeOneLine(QLineEdit* edit) {
    if (!edit->validator()) {
        edit->setValidator(new PrintableText(edit, false));
    }
}

}  // namespace tarrowby
