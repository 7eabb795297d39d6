#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

#include "core/document/records.h"
#include "gui/platform/services.h"

class QPushButton;

namespace tarrowby {

// The window flags of the program's editors: a title, a system menu and a
// close box, no maximise or minimise button.
Qt::WindowFlags EditorFlags();

// Ok and Cancel as the editors have them: "&Ok" the default button (Enter),
// "&Cancel" the one Esc presses.
QPushButton* OkButton(const char* name, QWidget* parent);
QPushButton* CancelButton(const char* name, QWidget* parent);

// What an editor's Ok stores. `shownAtLoad` and `shownNow` are what the
// editor's controls showed, field by field in file order, when the record
// was put into them and now; `labels` names each field's control for
// messages. A field whose control the user left as it was loaded keeps
// exactly what `opened` held (a stored value the control cannot show, such
// as a strength of 15, survives); a changed one takes the control's text.
// Tells the user and gives nothing when a changed field holds a double
// quote or a character a federation file cannot store.
template <class Record>
std::optional<Record> EditedRecord(const Record& opened, const QStringList& shownAtLoad,
                                   const QStringList& shownNow, const QStringList& labels,
                                   Services& services, QWidget* window);

// The check that the template uses for each changed field.
std::optional<std::string> StorableField(const QString& text, const QString& label,
                                         Services& services, QWidget* window);

template <class Record>
std::optional<Record> EditedRecord(const Record& opened, const QStringList& shownAtLoad,
                                   const QStringList& shownNow, const QStringList& labels,
                                   Services& services, QWidget* window) {
    Record edited = opened;
    qsizetype f = 0;
    for (const auto& field : FieldsOf<Record>()) {
        if (shownNow[f] != shownAtLoad[f]) {
            std::optional<std::string> stored =
                StorableField(shownNow[f], labels[f], services, window);
            if (!stored) {
                return std::nullopt;
            }
            edited.*field.member = std::move(*stored);
        }
        ++f;
    }
    return edited;
}

}  // namespace tarrowby
