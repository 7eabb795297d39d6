#include "gui/widgets/screen_reader_events.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QWidget>
#include <QWindow>

namespace tarrowby {
namespace {

// Marks a window that has come on the screen once: from then on a reader
// may hold what it read of it, and hears every change.
constexpr char kSeen[] = "tarrowby_seenByScreenReaders";
// Marks a window being filled (QuietWhileFilling).
constexpr char kFilling[] = "tarrowby_beingFilled";

bool ChangesStructure(QAccessible::Event type) {
    switch (type) {
        case QAccessible::ObjectCreated:
        case QAccessible::ObjectDestroyed:
        case QAccessible::ObjectHide:
        case QAccessible::ObjectReorder:
        case QAccessible::ParentChanged:
        case QAccessible::TableModelChanged:
            return true;
        default:
            return false;
    }
}

QWidget* WidgetOf(QAccessibleEvent* event) {
    QObject* object = event->object();
    if (!object) {
        if (QAccessibleInterface* face = event->accessibleInterface()) {
            object = face->object();
        }
    }
    return object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

void PassOn(QAccessibleEvent* event) {
    if (!ReachesScreenReaders(event)) {
        return;
    }
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility* accessibility = platform->accessibility()) {
            accessibility->notifyAccessibilityUpdate(event);
        }
    }
}

}  // namespace

bool ReachesScreenReaders(QAccessibleEvent* event) {
    QWidget* widget = WidgetOf(event);
    if (!widget || ChangesStructure(event->type())) {
        return true;
    }
    QWidget* window = widget->window();
    if (window->property(kFilling).toBool()) {
        return false;
    }
    if (window->property(kSeen).toBool()) {
        return true;
    }
    // The window's own controls are shown before the window itself is.
    const QWindow* handle = window->windowHandle();
    if (!handle || !handle->isVisible()) {
        return false;
    }
    window->setProperty(kSeen, true);
    return true;
}

void FilterScreenReaderEvents() {
    QAccessible::installUpdateHandler(&PassOn);
}

QuietWhileFilling::QuietWhileFilling(QWidget* window) : window_(window) {
    window_->setProperty(kFilling, true);
}

QuietWhileFilling::~QuietWhileFilling() {
    window_->setProperty(kFilling, QVariant());
}

}  // namespace tarrowby
