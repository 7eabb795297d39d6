#include "gui/windows/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace tarrowby {
namespace {

void MoveToCentre(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize decoration = window->frameGeometry().size() - window->size();
    // A window larger than the screen (large fonts on a small screen) is
    // made to fit, down to what its layout allows; its contents scroll.
    const QSize fits = window->size().boundedTo(area.size() - decoration);
    if (fits != window->size()) {
        window->resize(fits);
    }
    const QRect placed = PlaceOnScreen(screen->geometry(), area, window->frameGeometry().size());
    window->move(placed.topLeft());
}

// Centres the window when it is first shown, once its final size (menu bar
// and frame included) is known.
//
// The window manager adds its frame (the title bar) only once the window is
// up, so the first placing cannot count it; when the frame then comes and
// the window with it no longer fits the screen, it is placed once more.
class CentreOnFirstShow : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            // As large as its contents ask now that its style and fonts
            // are in place, before it is fitted to the screen.
            window->resize(window->size().expandedTo(window->sizeHint()));
            MoveToCentre(window);
        } else if (shown_ && window->frameGeometry().size() != window->size()) {
            // The frame has come: placed again if it no longer fits, then
            // done.
            QScreen* screen = window->screen();
            if (screen && !screen->availableGeometry().contains(window->frameGeometry())) {
                MoveToCentre(window);
            }
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    bool shown_ = false;
};

}  // namespace

QRect PlaceOnScreen(const QRect& screen, const QRect& available, const QSize& frame) {
    const int x = screen.x() + screen.width() / 2 - frame.width() / 2;
    const int y = screen.y() + screen.height() / 2 - frame.height() / 2;
    // Kept within the part of the screen windows may use, the top-left
    // corner (title bar and menu bar) first where it cannot all fit.
    const int right = available.x() + available.width() - frame.width();
    const int bottom = available.y() + available.height() - frame.height();
    return QRect(QPoint(std::max(available.x(), std::min(x, right)),
                        std::max(available.y(), std::min(y, bottom))),
                 frame);
}

void CenterOnScreen(QWidget* window) {
    window->installEventFilter(new CentreOnFirstShow(window));
}

void BringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace tarrowby
