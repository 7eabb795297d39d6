#pragma once

class QWidget;

namespace tarrowby {

// What every window does last while it loads: its controls take their look
// and habits now (TakeControlHabits; a control made later takes them as it
// is first shown), so the window's size is that of its contents in their
// fonts; then CenterOnScreen.
void FinishWindow(QWidget* window);

}  // namespace tarrowby
