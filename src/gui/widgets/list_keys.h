#pragma once

class QAbstractItemView;

namespace tarrowby {

// A list box's keys as on every desktop: with nothing selected, the first
// Home, Up, Down, Page Up or Space selects the first entry, and every key
// that moves through the list (Home, End, the arrows, Page Up and Down, a
// typed letter) selects the entry it lands on.
void ListBoxKeys(QAbstractItemView* list);

}  // namespace tarrowby
