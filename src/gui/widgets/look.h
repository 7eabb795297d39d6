#pragma once

class QAbstractItemView;
class QWidget;

namespace tarrowby {

// The program's look: Verdana 9 pt for buttons, 9.75 pt for frames and lists
// (the system's substitute where Verdana is missing). A list of any other
// kind than QListWidget takes ListLook where it is made.
void ApplyLook(QWidget* window);

// A list's font in the program's look, kept as ApplyLook gives the other
// controls of a frame the application's font.
void ListLook(QAbstractItemView* list);

}  // namespace tarrowby
