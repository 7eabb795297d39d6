/*
 * Shrinks and moves a window to bring its frame into the screen's free area. KeepOnScreen installs
 * a filter that runs FitOnScreen at each show; FitOnScreen settles the size first, because the
 * position depends on it.
 */
#include "gui/windows/screen_fit.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tarrowby {
namespace {

class ScreenFitter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            FitOnScreen(static_cast<QWidget*>(watched));
        }
        // The show event still goes on to the window.
        return false;
    }
};

}  // namespace

void FitOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect free = screen->availableGeometry();
    // The frame (title bar and borders) around the window, as far as it is
    // known yet.
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize room = free.marginsRemoved(margins).size();
    QSize size = window->size();
    if (size.width() > room.width() || size.height() > room.height()) {
        // Smaller than its layout would have it: what cannot shrink is cut,
        // but every part stays within reach.
        if (window->layout() != nullptr) {
            window->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        }
        // A minimum above the room would hold back the resize below, so it is lowered first; one
        // already smaller stays.
        window->setMinimumSize(std::min(window->minimumWidth(), room.width()),
                               std::min(window->minimumHeight(), room.height()));
        size = size.boundedTo(room);
        window->resize(size);
    }
    QPoint at = window->frameGeometry().topLeft();
    const QSize outer = size.grownBy(margins);
    // QRect::right() is left + width - 1, hence the + 1: with a free area from 0, 1000 wide, and a
    // frame of 400, x = 700 becomes 600. A frame too wide goes to the left edge, and the inner max
    // keeps the bounds of clamp in order.
    at.setX(
        std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - outer.width())));
    at.setY(
        std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height())));
    if (at != window->frameGeometry().topLeft()) {
        window->move(at);
    }
}

void KeepOnScreen(QWidget* window) {
    window->installEventFilter(new ScreenFitter(window));
}

}  // namespace tarrowby
