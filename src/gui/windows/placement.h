#pragma once

#include <QPointer>
#include <QWidget>

class QRect;
class QSize;

namespace tarrowby {

// Places the window so its middle is the middle of its screen, when it is
// first shown, within the part of the screen windows may use: a window too
// large for it is made smaller (its contents scroll) and its top-left
// corner kept on the screen. Windows call it while they load.
void CenterOnScreen(QWidget* window);

// Where a window whose frame is `frame` large goes: centred on `screen`,
// then moved into `available` (the screen less its panels), its top-left
// corner first where it cannot all fit.
QRect PlaceOnScreen(const QRect& screen, const QRect& available, const QSize& frame);

// Shows the window and brings it forward.
void BringForward(QWidget* window);

// Shows the single window kept in `slot`, made by `make` when there is none
// (or the last one was closed), and brings it forward.
template <class Window, class Make>
Window* ShowSingle(QPointer<Window>& slot, Make make) {
    if (!slot) {
        slot = make();
    }
    BringForward(slot);
    return slot;
}

}  // namespace tarrowby
