#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace tarrowby {

class MessageBoxes;

// A window whose controls can hold changes the user has not stored yet (an
// editor before its Ok, the move list editor before its Save).
class UnstoredChanges {
  public:
    virtual ~UnstoredChanges() = default;
    // Whether the controls hold something the user changed and has not
    // stored.
    virtual bool HasUnstoredChanges() const = 0;
    // The window as a question names it: "the wrestler editor".
    virtual QString UnstoredWhere() const = 0;
    // Stores them as the window's Ok or Save does. False when that was
    // refused or cancelled; the window then stays open and has said why.
    virtual bool StoreChanges() = 0;
};

// Before a command closes `windows`: for each one holding unstored changes,
// asks whether to store them. Yes stores them, No lets them go, Cancel stops
// the command. False when the command must stop (Cancel, or a store that
// was refused).
bool SettleUnstoredChanges(const QList<QWidget*>& windows, MessageBoxes& messages);

}  // namespace tarrowby
