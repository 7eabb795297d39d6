#pragma once

class QWidget;

namespace tarrowby {

// What every window does last while it loads: ApplyLook, CenterOnScreen; a
// size at least what its contents ask; Enter on a focused button presses
// that button;
// no text box that cuts what is typed or pasted (a line edit keeps only
// 32767 characters unless told otherwise); every text box one line of
// printable text, a tab or a pasted line break becoming a space and any
// other control character dropped; and no Alt combination that types
// into a box or searches a list (an Alt key that is no access key does
// nothing).
void FinishWindow(QWidget* window);

}  // namespace tarrowby
