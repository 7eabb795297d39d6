/*
 * Sends screen readers an event on the list with the entry's row as its child; without an active
 * reader or a valid index nothing is sent.
 */
#include "gui/widgets/spoken_entry.h"

#include <QAbstractItemView>

namespace tarrowby {

void TellAboutEntry(QAbstractItemView* list, QAccessible::Event what, const QModelIndex& index) {
    if (!QAccessible::isActive() || !index.isValid()) {
        return;
    }
    QAccessibleEvent event(list, what);
    event.setChild(index.row());
    QAccessible::updateAccessibility(&event);
}

void TellFocusedEntry(QAbstractItemView* list, const QModelIndex& index) {
    if (list->hasFocus()) {
        TellAboutEntry(list, QAccessible::Focus, index);
    }
}

}  // namespace tarrowby
