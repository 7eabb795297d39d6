#pragma once

#include <QList>

#include "gui/windows/unstored_changes.h"

class QWidget;

namespace tarrowby {

class MessageBoxes;

// Before a command closes `windows`: for each one holding unstored changes,
// asks whether to store them. Yes stores them, No lets them go, Cancel stops
// the command. False when the command must stop (Cancel, or a store that
// was refused).
bool SettleUnstoredChanges(const QList<QWidget*>& windows, MessageBoxes& messages);

}  // namespace tarrowby
