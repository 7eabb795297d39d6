#pragma once

class QWidget;

namespace tarrowby {

// Keeps a window that lays itself out (Qt's own file dialog, say) on its
// screen: each time it is shown it is made no larger than the screen's
// free area, its layout let go of what it would rather have, and moved so
// its frame lies on that area, title bar and buttons included.
void KeepOnScreen(QWidget* window);

// Does it now, for a window being shown.
void FitOnScreen(QWidget* window);

}  // namespace tarrowby
