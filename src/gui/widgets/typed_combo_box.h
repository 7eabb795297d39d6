#pragma once

class QComboBox;
class QString;
class QWidget;

namespace tarrowby {

// An editable combo box named `name`: it takes typed text exactly as typed
// (it never completes it inline, so typing "Al" never turns into "Alan")
// and matches it against its entries case included, so typing "AL" never
// picks "Al". It opens at once however many entries it has, and is in the
// application's font.
QComboBox* NewTypedComboBox(const char* name, QWidget* parent);

// Shows `text` in the box: as its current entry when the list holds an
// entry of exactly that text (the first of them), so the arrow keys move on
// from it and a screen reader reads it as the choice; else as typed text
// with no entry current.
void ShowChoice(QComboBox* box, const QString& text);

// A box whose list is a view of the document keeps what it shows as the
// list changes: an entry picked that goes leaves its text with no entry
// picked, as does the list being replaced. Called once the box has its
// list's model.
void KeepTextAsRowsGo(QComboBox* box);

}  // namespace tarrowby
