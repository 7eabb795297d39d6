/*
 * Rewrites decimal digits of any script as ASCII while a number box validates its text:
 * TakeDigitsOfAnyScript wraps the box's validator in one that passes text and cursor through
 * WithAsciiDigits before asking the wrapped one.
 */
#include "gui/widgets/any_digits.h"

#include <QPointer>
#include <QValidator>

#include "gui/widgets/one_line.h"

namespace tarrowby {
namespace {

// Digits of any script made ASCII (the line edit takes the changed text
// and cursor), then what the box's own validator, if any, says.
class AnyScriptDigits : public QValidator {
  public:
    AnyScriptDigits(const QValidator* own, QObject* parent) : QValidator(parent), own_(own) {}

    State validate(QString& input, int& pos) const override {
        // The text before the cursor is converted by itself to find the new position: two digits
        // stored as surrogate pairs take four units, so a cursor at 4 moves to 2.
        const QString before = input.left(pos);
        input = WithAsciiDigits(input);
        pos = static_cast<int>(WithAsciiDigits(before).size());
        return own_ ? own_->validate(input, pos) : Acceptable;
    }

  private:
    QPointer<const QValidator> own_;
};

}  // namespace

QString WithAsciiDigits(const QString& text) {
    QString ascii;
    ascii.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t code =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (QChar::category(code) == QChar::Number_DecimalDigit && QChar::digitValue(code) >= 0) {
            ascii += QChar(u'0' + QChar::digitValue(code));
        } else {
            ascii += text.mid(i, pair ? 2 : 1);
        }
        i += pair ? 1 : 0;
    }
    return ascii;
}

void TakeDigitsOfAnyScript(QLineEdit* box) {
    TakeOneLine(box);
    // A later setValidator on the box would drop the digit handling.
    box->setValidator(new AnyScriptDigits(box->validator(), box));
}

}  // namespace tarrowby
