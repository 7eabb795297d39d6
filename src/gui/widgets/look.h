#pragma once

class QAbstractItemView;
class QWidget;

namespace tarrowby {

// The program's look for one control, unless its window set its font
// itself: Verdana 9 pt for a button, 9.75 pt for a frame's caption and a
// list (the system's substitute where Verdana is missing); any other
// control in a frame keeps the application's font, not the frame's.
void LookOf(QWidget* control);

// A list's font in the program's look.
void ListLook(QAbstractItemView* list);

}  // namespace tarrowby
