#pragma once

#include <QAccessible>

namespace tarrowby {

// Whether a screen reader hears `event`. A window the user has not yet
// seen says nothing while the program builds and fills it (each box's text
// set, each choice made, each label named, each control shown along with
// it): the reader first meets the window when it comes on the screen, then
// its focus, and reads its controls as they are then. Whatever changes the
// structure (an object made, removed, hidden, moved; a list's rows) is
// always told, as is everything about a window that has been on the screen.
bool ReachesScreenReaders(QAccessibleEvent* event);

// Passes to the desktop's screen readers only the events that reach them
// as above. Called once, as the program starts.
void FilterScreenReaderEvents();

}  // namespace tarrowby
