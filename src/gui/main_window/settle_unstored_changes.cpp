/*
 * Walks the windows in order and asks about each visible one with unstored changes. The first
 * Cancel or refused store ends the walk; what earlier windows stored by then stays stored.
 */
#include "gui/main_window/settle_unstored_changes.h"

#include <QWidget>

#include "gui/platform/message_boxes.h"
#include "gui/windows/placement.h"

namespace tarrowby {

bool SettleUnstoredChanges(const QList<QWidget*>& windows, MessageBoxes& messages) {
    for (QWidget* window : windows) {
        // A window that is no UnstoredChanges casts to null and is passed over.
        auto* work = dynamic_cast<UnstoredChanges*>(window);
        if (!work || !window->isVisible() || !work->HasUnstoredChanges()) {
            continue;
        }
        BringForward(window);  // so the user sees which window is meant
        const MessageAnswer answer = messages.Show(
            window,
            QStringLiteral("Do you want to store the changes in %1?").arg(work->UnstoredWhere()),
            QStringLiteral("Store Changes"), MessageButtons::YesNoCancel, MessageIcon::Question);
        if (answer == MessageAnswer::Cancel ||
            (answer == MessageAnswer::Yes && !work->StoreChanges())) {
            return false;
        }
    }
    return true;
}

}  // namespace tarrowby
