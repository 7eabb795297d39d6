// The editors walk their record's field list: each control named in the
// list shows its field when the record is opened, and Ok stores each
// changed control into its field and nothing into another. Walking the list
// here too, a field added to the list or moved in it is checked at once.
#include <QApplication>

#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::Trigger;

// A value each kind of control can show, different for every field.
template <class Record>
Record Shown() {
    Record record;
    int i = 0;
    for (const FieldDef<Record>& field : FieldsOf<Record>()) {
        std::string& value = record.*field.member;
        switch (field.kind) {
            case FieldControl::Scale:
                value = std::to_string(3 + i % 7);
                break;
            case FieldControl::Check:
                // The results pair excludes itself: short results on.
                value = std::string(field.name) == "F_Results" ? "0" : "1";
                break;
            case FieldControl::Option:
                value = i % 2 ? "True" : "False";  // singles or team, not both
                break;
            default:
                value = std::string(field.name) + " #" + std::to_string(i);
                break;
        }
        ++i;
    }
    return record;
}

template <class Record>
class FieldListWalk : public RosterTest {
  protected:
    // Opens the record's editor on `record`, as a user does.
    QWidget* OpenOn(const Record& record);

    // Walks the list: every control shows its field; then every control a
    // user types into or moves is changed, Ok is pressed, and each field
    // holds its control's new value or, untouched, its old one.
    void Walk() {
        const Record stored = Shown<Record>();
        QWidget* editor = OpenOn(stored);
        ASSERT_NE(editor, nullptr);
        testing::Active(editor);
        Record expected = stored;
        int i = 0;
        for (const FieldDef<Record>& field : FieldsOf<Record>()) {
            const QString value = QString::fromStdString(stored.*field.member);
            const QString name = QString::fromLatin1(field.control);
            const std::string what = field.name;
            switch (field.kind) {
                case FieldControl::Text: {
                    auto* edit = Child<QLineEdit>(editor, name);
                    EXPECT_EQ(edit->text(), value) << what;
                    if (edit->isEnabled() && !edit->isReadOnly()) {  // a box to type into
                        // Counts must be whole numbers; the rest is free text.
                        const bool count = what == "Wins" || what == "Losses";
                        const QString typed =
                            count ? QString::number(i) : QStringLiteral("typed %1").arg(i);
                        TypeInto(editor, field.control, typed);
                        expected.*field.member = typed.toStdString();
                    }
                    break;
                }
                case FieldControl::Choice: {
                    EXPECT_EQ(Child<QComboBox>(editor, name)->currentText(), value) << what;
                    const QString typed = QStringLiteral("typed %1").arg(i);
                    TypeInto(editor, field.control, typed);
                    expected.*field.member = typed.toStdString();
                    break;
                }
                case FieldControl::Scale: {
                    auto* bar = Child<QScrollBar>(editor, name);
                    EXPECT_EQ(bar->value(), value.toInt()) << what;
                    bar->setFocus();
                    QTest::keyClick(bar, Qt::Key_Home);
                    expected.*field.member = "1";
                    break;
                }
                case FieldControl::Check:
                    EXPECT_EQ(Child<QCheckBox>(editor, name)->isChecked(), value == "1") << what;
                    break;
                case FieldControl::Option:
                    EXPECT_EQ(Child<QRadioButton>(editor, name)->isChecked(), value == "True")
                        << what;
                    break;
                case FieldControl::Value:
                    break;  // kept by the editor, and back untouched
            }
            ++i;
        }
        QTest::keyClick(editor, Qt::Key_Return);  // Ok
        testing::DeleteClosedWindows();
        EXPECT_TRUE(world.messages.calls.empty());
        EXPECT_EQ(Stored(), expected);
    }

    // The record as the document holds it after Ok.
    Record Stored() const;
};

template <>
QWidget* FieldListWalk<WrestlerRecord>::OpenOn(const WrestlerRecord& record) {
    EXPECT_TRUE(world.model.Add<WrestlerRecord>(record).ok());
    OpenRoster(RecordKind::Wrestler);
    Select(QString::fromStdString(record.Name));
    Click(Roster(), "cmdEdit");
    return WrestlerEditor();
}
template <>
WrestlerRecord FieldListWalk<WrestlerRecord>::Stored() const {
    return world.doc().Wrestler(1);
}

template <>
QWidget* FieldListWalk<TitleRecord>::OpenOn(const TitleRecord& record) {
    EXPECT_TRUE(world.model.Add<TitleRecord>(record).ok());
    OpenRoster(RecordKind::Title);
    Select(QString::fromStdString(record.Title));
    Click(Roster(), "cmdEdit");
    return TitleEditor();
}
template <>
TitleRecord FieldListWalk<TitleRecord>::Stored() const {
    return world.doc().Title(1);
}

template <>
QWidget* FieldListWalk<FederationRecord>::OpenOn(const FederationRecord& record) {
    EXPECT_TRUE(world.model.UpdateFederation(FederationRecord{}, record).ok());
    Trigger(&main, "mnuFed_FedOptions");
    return FedOptions();
}
template <>
FederationRecord FieldListWalk<FederationRecord>::Stored() const {
    return world.doc().Fed(1);
}

using Walked = ::testing::Types<WrestlerRecord, TitleRecord, FederationRecord>;
TYPED_TEST_SUITE(FieldListWalk, Walked);

TYPED_TEST(FieldListWalk, EveryControlShowsAndStoresItsOwnField) {
    this->Walk();
}

}  // namespace
}  // namespace tarrowby
