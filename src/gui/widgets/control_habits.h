#pragma once

class QWidget;

namespace tarrowby {

// Every control of the window, made now or later, takes the program's look
// and habits the first time it is polished (before it is first shown, or
// when its window first measures it):
// - its look (LookOf);
// - a button is pressed by Enter when it has the focus, as by Space; from a
//   box Enter reaches the window's default button; its access key clicks it
//   at once, so keys typed right after it go where the click left the focus;
// - a text box cuts nothing typed or pasted (a line edit otherwise keeps
//   only 32767 characters), shows a long text from its beginning and takes
//   one line of printable text (TakeOneLine);
// - no Alt combination types into a box or searches a list (an Alt key
//   that is no access key does nothing);
// - the text box and the drop-down list of a combo box read as the box's
//   label to a screen reader.
// What the window set on a control itself (a font, a validator, a name)
// stays. Called first thing in a window's constructor.
void TakeControlHabits(QWidget* window);

}  // namespace tarrowby
