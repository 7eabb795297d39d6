#pragma once

class QPushButton;

namespace tarrowby {

// A button that is there but does nothing yet (the wrestler editor's HTML
// and Export, the roster list's Import): no Tab stop, so the keyboard and
// a screen reader's Tab pass it by, and it says that it does nothing to
// whoever points at it or reads the window through.
void DoesNothingYet(QPushButton* button);

}  // namespace tarrowby
