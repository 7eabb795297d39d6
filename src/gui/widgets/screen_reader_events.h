#pragma once

#include <QAccessible>

class QWidget;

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

// While it lives, the window says nothing to screen readers but the
// changes of its structure, as while it is first built: the program fills
// it with what the user chose (the move list editor with the file chosen
// once it is open), and the control that then takes the focus is read
// with what it holds.
class QuietWhileFilling {
  public:
    explicit QuietWhileFilling(QWidget* window);
    ~QuietWhileFilling();
    QuietWhileFilling(const QuietWhileFilling&) = delete;
    QuietWhileFilling& operator=(const QuietWhileFilling&) = delete;

  private:
    QWidget* window_;
};

}  // namespace tarrowby
