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
        // The frame's own caption; what it holds is in the application's
        // font, set on each control as it comes.
        control->setFont(Verdana(9.75));
    } else if (InFrame(control)) {
        control->setFont(QApplication::font(control));
    }
}

}  // namespace tarrowby
