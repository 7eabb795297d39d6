#pragma once

namespace tarrowby {

// What screen readers read of the program's windows that Qt alone does not
// give them: a combo box is named by its label (Qt names it by its current
// text on this system), its text box as well, and its choice is its text;
// a window says nothing to screen readers before it comes on the screen.
// Called once, as the program starts, before any window is shown.
void InstallAccessibility();

}  // namespace tarrowby
