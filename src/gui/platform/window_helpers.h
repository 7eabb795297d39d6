#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLineEdit;

namespace tarrowby {

// Places the window so its middle is the middle of its screen, when it is
// first shown. Windows call it while they load.
void CenterOnScreen(QWidget* window);

// The text box selects its whole text, caret at the start, whenever it gets
// the focus.
void SelectAllOnFocus(QLineEdit* edit);

// The text box never selects its text by itself as it gets the focus (a Qt
// line edit otherwise selects all of it when tabbed into).
void KeepCaretOnFocus(QLineEdit* edit);

// The program's look: Verdana 9 pt for buttons, 9.75 pt for frames and lists
// (the system's substitute where Verdana is missing).
void ApplyLook(QWidget* window);

// An editable combo box named `name`: it takes typed text as typed, and
// completes and matches it against its entries case included, so typing
// "AL" never picks "Al". It opens at once however many entries it has.
QComboBox* NewTypedComboBox(const char* name, QWidget* parent);

// What every window does last while it loads: ApplyLook, CenterOnScreen,
// and no text box that cuts what is typed or pasted (a line edit keeps
// only 32767 characters unless told otherwise).
void FinishWindow(QWidget* window);

// Shows the window and brings it forward.
void BringForward(QWidget* window);

// Shows the single window kept in `slot`, made by `make` when there is none
// (or the last one was closed), and brings it forward.
template <class Window, class Make>
Window* ShowSingle(QPointer<Window>& slot, Make make) {
    if (!slot) {
        slot = make();
    }
    BringForward(slot);
    return slot;
}

}  // namespace tarrowby
