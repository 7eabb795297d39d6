#pragma once

#include <QLineEdit>
#include <QString>

namespace tarrowby {

// The text with every decimal digit of any script (full-width "４５" as a
// Japanese input method gives it, Arabic-Indic "٤٥", Devanagari "४५", ...)
// as the ASCII digit of the same value; everything else as it is.
QString WithAsciiDigits(const QString& text);

// Makes a box for a number take digits of any script as the user types or
// pastes them: each becomes its ASCII digit in the box, so the number is
// read, checked and stored as that number. Nothing else is refused or
// changed: the box still takes one line of printable text (TakeOneLine),
// and the window's own checks still say what is not a number.
void TakeDigitsOfAnyScript(QLineEdit* box);

}  // namespace tarrowby
