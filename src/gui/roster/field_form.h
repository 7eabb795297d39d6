#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/document/records.h"
#include "gui/platform/services.h"
#include "gui/widgets/typed_combo_box.h"

namespace tarrowby {

// The checks every field a user changed passes before it is stored: no
// line break, no double quote (a federation file can hold neither in a
// field), no character the 8-bit set cannot hold. Tells the user, naming
// the field by its label, and gives nothing when one fails.
std::optional<std::string> StorableField(const QString& text, const QString& label,
                                         Services& services, QWidget* window);

// A whole number a Scale control shows for a stored value: 1 to 10, 1 when
// the value is not a number.
int ScalePosition(const std::string& stored);
// Whether a Check control shows a stored value checked: only for 1, the
// value the program takes for on.
bool CheckedValue(const std::string& stored);

// The controls of one record's fields in an editor, one for each field of
// the record's field list (FieldsOf), named and made as the list says; a
// Value field is kept as a value, with no control. The editor lays them out
// and adds what is its own; filling them from a record, reading what they
// show and making the record an Ok stores all come from the list.
template <class Record>
class FieldForm {
  public:
    explicit FieldForm(QWidget* parent) {
        for (const FieldDef<Record>& field : FieldsOf<Record>()) {
            entries_.push_back({&field, Make(field, parent), {}});
        }
    }

    // The control of a field (nothing for a Value field).
    template <class Control = QWidget>
    Control* Of(std::string Record::*member) const {
        return qobject_cast<Control*>(EntryOf(member).control);
    }

    // How the list describes a field.
    const FieldDef<Record>& Field(std::string Record::*member) const {
        return *EntryOf(member).field;
    }

    // What a Value field holds, and a new value for it (Browse's path).
    const QString& Value(std::string Record::*member) const { return EntryOf(member).value; }
    void SetValue(std::string Record::*member, const QString& value) {
        EntryOf(member).value = value;
    }

    // Shows the record's fields in the controls.
    void Put(const Record& record, const TextCodec& codec) {
        for (Entry& entry : entries_) {
            const std::string& stored = record.*entry.field->member;
            const QString text = codec.ToDisplay(stored);
            switch (entry.field->kind) {
                case FieldControl::Text:
                    static_cast<QLineEdit*>(entry.control)->setText(text);
                    break;
                case FieldControl::Choice:
                    // The entry current where the list has it, else the
                    // stored text as it is.
                    ShowChoice(static_cast<QComboBox*>(entry.control), text);
                    break;
                case FieldControl::Scale:
                    static_cast<QScrollBar*>(entry.control)->setValue(ScalePosition(stored));
                    break;
                case FieldControl::Check:
                    static_cast<QCheckBox*>(entry.control)->setChecked(CheckedValue(stored));
                    break;
                case FieldControl::Option:
                    static_cast<QRadioButton*>(entry.control)->setChecked(stored == "True");
                    break;
                case FieldControl::Value:
                    entry.value = text;
                    break;
            }
        }
    }

    // What the controls show, field by field in list order.
    QStringList Shown() const {
        QStringList shown;
        for (const Entry& entry : entries_) {
            switch (entry.field->kind) {
                case FieldControl::Text:
                    shown << static_cast<QLineEdit*>(entry.control)->text();
                    break;
                case FieldControl::Choice:
                    shown << static_cast<QComboBox*>(entry.control)->currentText();
                    break;
                case FieldControl::Scale:
                    shown << QString::number(static_cast<QScrollBar*>(entry.control)->value());
                    break;
                case FieldControl::Check:
                    shown << QString::fromLatin1(
                        static_cast<QCheckBox*>(entry.control)->isChecked() ? "1" : "0");
                    break;
                case FieldControl::Option:
                    shown << QString::fromLatin1(
                        static_cast<QRadioButton*>(entry.control)->isChecked() ? "True" : "False");
                    break;
                case FieldControl::Value:
                    shown << entry.value;
                    break;
            }
        }
        return shown;
    }

    // What Ok stores: a field whose control shows what it showed when the
    // record was put in (`shownAtLoad`) keeps exactly what `opened` held (a
    // stored value the control cannot show, such as a strength of 15,
    // survives); a changed one takes what its control shows. Tells the user
    // and gives nothing when a changed field cannot be stored.
    std::optional<Record> Edited(const Record& opened, const QStringList& shownAtLoad,
                                 Services& services, QWidget* window) const {
        Record edited = opened;
        const QStringList shown = Shown();
        for (qsizetype f = 0; f < shown.size(); ++f) {
            if (shown[f] == shownAtLoad[f]) {
                continue;
            }
            const FieldDef<Record>& field = *entries_[static_cast<size_t>(f)].field;
            std::optional<std::string> stored =
                StorableField(shown[f], QString::fromLatin1(field.label), services, window);
            if (!stored) {
                return std::nullopt;
            }
            edited.*field.member = std::move(*stored);
        }
        return edited;
    }

  private:
    struct Entry {
        const FieldDef<Record>* field;
        QWidget* control;  // nothing for a Value field
        QString value;     // what a Value field holds
    };

    static QWidget* Make(const FieldDef<Record>& field, QWidget* parent) {
        const QString label = QString::fromLatin1(field.label);
        QWidget* control = nullptr;
        switch (field.kind) {
            case FieldControl::Text:
                control = new QLineEdit(parent);
                break;
            case FieldControl::Choice:
                return NewTypedComboBox(field.control, parent);
            case FieldControl::Scale: {
                auto* bar = new QScrollBar(Qt::Horizontal, parent);
                bar->setRange(1, 10);
                bar->setSingleStep(1);
                bar->setPageStep(1);
                bar->setFocusPolicy(Qt::StrongFocus);  // a stop of Tab, moved by the arrows
                bar->setInvertedControls(false);       // Right moves it right, as it looks
                bar->setAccessibleName(label);
                control = bar;
                break;
            }
            case FieldControl::Check:
                control = new QCheckBox(label, parent);
                break;
            case FieldControl::Option:
                control = new QRadioButton(label, parent);
                break;
            case FieldControl::Value:
                return nullptr;
        }
        control->setObjectName(QString::fromLatin1(field.control));
        return control;
    }

    const Entry& EntryOf(std::string Record::*member) const {
        for (const Entry& entry : entries_) {
            if (entry.field->member == member) {
                return entry;
            }
        }
        throw std::logic_error("a field that is not in its record's list");
    }
    Entry& EntryOf(std::string Record::*member) {
        return const_cast<Entry&>(std::as_const(*this).EntryOf(member));
    }

    std::vector<Entry> entries_;
};

}  // namespace tarrowby
