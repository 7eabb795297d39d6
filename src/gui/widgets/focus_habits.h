#pragma once

class QLineEdit;

namespace tarrowby {

// The text box selects its whole text, caret at the start, whenever it gets
// the focus.
void SelectAllOnFocus(QLineEdit* edit);

// The text box never selects its text by itself as it gets the focus (a Qt
// line edit otherwise selects all of it when tabbed into).
void KeepCaretOnFocus(QLineEdit* edit);

}  // namespace tarrowby
