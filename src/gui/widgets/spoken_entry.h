#pragma once

#include <QAccessible>
#include <QModelIndex>

class QAbstractItemView;

namespace tarrowby {

// Tells a screen reader of `what` (the focus, a selection) about the entry
// at `index` of a one-column list: as the list's child at its row, so the
// reader names the entry, not only the list. Nothing when no reader is
// listening.
void TellAboutEntry(QAbstractItemView* list, QAccessible::Event what, const QModelIndex& index);

// The entry at `index` has the focus, though the list's current entry did
// not change (Qt tells only of a change): tells a screen reader, when the
// list has the focus.
void TellFocusedEntry(QAbstractItemView* list, const QModelIndex& index);

}  // namespace tarrowby
