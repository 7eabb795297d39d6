#include "gui/widgets/look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "gui/widgets/desktop_font.h"

namespace tarrowby {
namespace {

QFont Verdana(double points) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(DesktopPoints(points));
    return font;
}

bool InFrame(const QWidget* control) {
    for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QGroupBox*>(up)) {
            return true;
        }
    }
    return false;
}

// A control in a frame keeps the application's font, not the frame's
// caption's; but for a button, a list or a frame, which have their own,
// and a font its window set.
void FrameContentsLook(QWidget* control) {
    if (!control->testAttribute(Qt::WA_SetFont) && !qobject_cast<QPushButton*>(control) &&
        !qobject_cast<QListWidget*>(control) && !qobject_cast<QGroupBox*>(control)) {
        control->setFont(QApplication::font(control));
    }
}

}  // namespace

void ListLook(QAbstractItemView* list) {
    list->setFont(Verdana(9.75));
}

void LookOf(QWidget* control) {
    if (control->testAttribute(Qt::WA_SetFont)) {
        return;
    }
    if (qobject_cast<QPushButton*>(control)) {
        control->setFont(Verdana(9));
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        ListLook(list);
    } else if (qobject_cast<QGroupBox*>(control)) {
        // The frame's own caption. What it holds already (some of it made
        // elsewhere and moved in, or measured before the frame) keeps the
        // application's font, and so does what comes in later, as it is
        // polished.
        control->setFont(Verdana(9.75));
        for (QWidget* child : control->findChildren<QWidget*>()) {
            FrameContentsLook(child);
        }
    } else if (InFrame(control)) {
        FrameContentsLook(control);
    }
}

}  // namespace tarrowby
