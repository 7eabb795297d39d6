#include "gui/windows/finish_window.h"

#include <QScrollArea>
#include <QWidget>

#include "gui/windows/placement.h"

namespace tarrowby {

void FinishWindow(QWidget* window) {
    window->ensurePolished();
    // In their fonts the contents may need more room: a scrolling body's
    // area asks its window again (its window keeps what it asked before
    // otherwise).
    for (QScrollArea* area : window->findChildren<QScrollArea*>(QStringLiteral("scrollArea"))) {
        area->updateGeometry();
    }
    CenterOnScreen(window);
}

}  // namespace tarrowby
