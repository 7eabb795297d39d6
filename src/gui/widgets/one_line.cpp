#include "gui/widgets/one_line.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace tarrowby {
namespace {

constexpr const char* kKeepsLineBreaks = "tarrowbyKeepsLineBreaks";

// What a one-line box takes of what is typed or pasted: printable text
// only. A line break becomes a space (CR LF one space), and so does a tab;
// every other control character (C0, DEL and C1) is dropped.
class PrintableLine : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        if (std::any_of(input.begin(), input.end(), Changes)) {
            const QString before = Cleaned(input.left(pos));
            input = Cleaned(input);
            pos = static_cast<int>(before.size());
        }
        return Acceptable;
    }

  private:
    static bool IsBreak(QChar ch) {
        return ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar(0x2028) ||
               ch == QChar(0x2029);
    }
    static bool IsControl(QChar ch) {
        const char16_t code = ch.unicode();
        return code < 0x20 || (code >= 0x7F && code <= 0x9F);
    }
    static bool Changes(QChar ch) { return IsBreak(ch) || IsControl(ch); }
    static QString Cleaned(const QString& text) {
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (!Changes(ch)) {
                out += ch;
            } else if (ch == QLatin1Char('\r') && i + 1 < text.size() &&
                       text[i + 1] == QLatin1Char('\n')) {
                continue;  // the LF that follows makes the space
            } else if (IsBreak(ch) || ch == QLatin1Char('\t')) {
                out += QLatin1Char(' ');
            }
            // any other control character is dropped
        }
        return out;
    }
};

}  // namespace

void KeepLineBreaks(QLineEdit* edit) {
    edit->setProperty(kKeepsLineBreaks, true);
}

void TakeOneLine(QLineEdit* edit) {
    if (!edit->validator() && !edit->property(kKeepsLineBreaks).toBool()) {
        edit->setValidator(new PrintableLine(edit));
    }
}

}  // namespace tarrowby
