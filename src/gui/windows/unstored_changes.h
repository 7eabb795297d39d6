#pragma once

#include <QString>

namespace tarrowby {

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

}  // namespace tarrowby
