#pragma once

class QLayout;
class QWidget;

namespace tarrowby {

// The window's contents: a widget to lay its controls out on, in a scroll
// area that scrolls only when the window is smaller than they need (large
// fonts on a small screen), so no control is ever cut off. The scroll area
// takes no focus.
QWidget* ScrollingBody(QWidget* window);

// Puts a row (Ok and Cancel) below the scrolling body, where it stays in
// view however the body scrolls.
void AddBelowBody(QWidget* window, QLayout* row);

}  // namespace tarrowby
