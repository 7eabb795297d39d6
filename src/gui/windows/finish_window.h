#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractItemView;
class QLayout;
class QColor;
class QPalette;
class QComboBox;
class QLineEdit;

namespace tarrowby {

// Places the window so its middle is the middle of its screen, when it is
// first shown, within the part of the screen windows may use: a window too
// large for it is made smaller (its contents scroll) and its top-left
// corner kept on the screen. Windows call it while they load.
void CenterOnScreen(QWidget* window);

// Where a window whose frame is `frame` large goes: centred on `screen`,
// then moved into `available` (the screen less its panels), its top-left
// corner first where it cannot all fit.
QRect PlaceOnScreen(const QRect& screen, const QRect& available, const QSize& frame);

// The window's contents: a widget to lay its controls out on, in a scroll
// area that scrolls only when the window is smaller than they need (large
// fonts on a small screen), so no control is ever cut off. The scroll area
// takes no focus.
QWidget* ScrollingBody(QWidget* window);

// Puts a row (Ok and Cancel) below the scrolling body, where it stays in
// view however the body scrolls.
void AddBelowBody(QWidget* window, QLayout* row);

// The text box selects its whole text, caret at the start, whenever it gets
// the focus.
void SelectAllOnFocus(QLineEdit* edit);

// The text box never selects its text by itself as it gets the focus (a Qt
// line edit otherwise selects all of it when tabbed into).
void KeepCaretOnFocus(QLineEdit* edit);

// The program's look: Verdana 9 pt for buttons, 9.75 pt for frames and lists
// (the system's substitute where Verdana is missing). A list of any other
// kind than QListWidget takes ListLook where it is made.
void ApplyLook(QWidget* window);

// A list's font in the program's look, kept as ApplyLook gives the other
// controls of a frame the application's font.
void ListLook(QAbstractItemView* list);

// An editable combo box named `name`: it takes typed text exactly as typed
// (it never completes it inline, so typing "Al" never turns into "Alan")
// and matches it against its entries case included, so typing "AL" never
// picks "Al". It opens at once however many entries it has.
QComboBox* NewTypedComboBox(const char* name, QWidget* parent);

// A box whose list is a view of the document keeps what it shows as the
// list changes: an entry picked that goes leaves its text with no entry
// picked, as does the list being replaced. Called once the box has its
// list's model.
void KeepTextAsRowsGo(QComboBox* box);

// A list box's keys as on every desktop: with nothing selected, the first
// Home, Up, Down, Page Up or Space selects the first entry, and every key
// that moves through the list (Home, End, the arrows, Page Up and Down, a
// typed letter) selects the entry it lands on.
void ListBoxKeys(QAbstractItemView* list);

// The text box keeps line breaks typed or pasted into it (FinishWindow
// otherwise makes every text box a single line, see below); it takes what
// is pasted as it is.
void KeepLineBreaks(QLineEdit* edit);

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

// The contrast of two colours as the web's accessibility guidelines reckon
// it: from 1 (the same) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// The contrast text needs to read well (the web's accessibility guidelines'
// for normal text).
inline constexpr double kReadableContrast = 4.5;

// A colour a window names (the About box's red and blue, the move list's
// grey) as it shows on `palette`: itself where it reads well on the
// window's colour (a contrast of 4.5 at least); else the shade of the same
// hue, lighter or darker, nearest it that does: on a dark palette a lighter
// one, on a mid-grey one a darker one, and on the usual light grey a
// somewhat darker red (pure red reads at only 3.5 there).
QColor NamedColour(const QColor& wanted, const QPalette& palette);

// Whether a palette is dark: light text on a dark window.
bool IsDark(const QPalette& palette);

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
