#pragma once

class QLineEdit;
class QWidget;

namespace tarrowby {

// Places the window so its middle is the middle of its screen, when it is
// first shown. Windows call it while they load.
void CenterOnScreen(QWidget* window);

// The text box selects its whole text, caret at the start, whenever it gets
// the focus.
void SelectAllOnFocus(QLineEdit* edit);

// The program's look: Verdana 9 pt for buttons, 9.75 pt for frames and lists
// (the system's substitute where Verdana is missing).
void ApplyLook(QWidget* window);

}  // namespace tarrowby
