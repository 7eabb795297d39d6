#pragma once

#include <QtGlobal>
#include <functional>

class QLineEdit;

namespace tarrowby {

// The text box keeps line breaks typed or pasted into it (the control
// habits otherwise make every text box a single line, with TakeOneLine),
// and takes printable text only, as a one-line box does: a tab becomes a
// space, every other control character is dropped. So that the box stays
// quick to draw, it holds at most `most` characters: a paste or a key that
// would make it hold more is not taken, and `refused` is told, once the
// box is as it was, how many it would have held.
void KeepLineBreaks(QLineEdit* edit, qsizetype most, std::function<void(qsizetype)> refused);

// The text box takes one line of printable text, a tab or a pasted line
// break becoming a space and any other control character dropped; unless
// it keeps line breaks (KeepLineBreaks) or already has a validator of its
// own.
void TakeOneLine(QLineEdit* edit);

}  // namespace tarrowby
