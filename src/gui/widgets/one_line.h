#pragma once

class QLineEdit;

namespace tarrowby {

// The text box keeps line breaks typed or pasted into it (the control
// habits otherwise make every text box a single line, with TakeOneLine); it
// takes what is pasted as it is.
void KeepLineBreaks(QLineEdit* edit);

// The text box takes one line of printable text, a tab or a pasted line
// break becoming a space and any other control character dropped; unless
// it keeps line breaks (KeepLineBreaks) or already has a validator of its
// own.
void TakeOneLine(QLineEdit* edit);

}  // namespace tarrowby
