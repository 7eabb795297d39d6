#include "gui/widgets/look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>

#include "gui/widgets/desktop_font.h"

namespace tarrowby {
namespace {

constexpr const char* kHasListLook = "tarrowbyHasListLook";

QFont Verdana(double points) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(DesktopPoints(points));
    return font;
}

}  // namespace

void ListLook(QAbstractItemView* list) {
    list->setFont(Verdana(9.75));
    list->setProperty(kHasListLook, true);
}

void ApplyLook(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setFont(Verdana(9));
    }
    for (QListWidget* list : window->findChildren<QListWidget*>()) {
        ListLook(list);
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        // The frame's own caption only; its children keep their fonts.
        const QFont frameFont = Verdana(9.75);
        frame->setFont(frameFont);
        for (QWidget* child : frame->findChildren<QWidget*>()) {
            if (!qobject_cast<QPushButton*>(child) && !child->property(kHasListLook).toBool() &&
                !qobject_cast<QGroupBox*>(child)) {
                child->setFont(QApplication::font(child));
            }
        }
    }
    // In their new fonts the contents may need more room: a scrolling
    // body's area asks its window again (its window keeps what it asked
    // before otherwise).
    for (QScrollArea* area : window->findChildren<QScrollArea*>(QStringLiteral("scrollArea"))) {
        area->updateGeometry();
    }
}

}  // namespace tarrowby
