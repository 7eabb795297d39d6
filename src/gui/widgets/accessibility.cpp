#include "gui/widgets/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

#include "gui/widgets/screen_reader_events.h"

namespace tarrowby {
namespace {

// A combo box as a screen reader meets it: named by its label (its
// accessible name or the label that is its buddy), its current text as its
// value, its list and its text box as its children, and the actions to open
// and close its list. Qt's bridge to the desktop's accessibility bus
// (AT-SPI) carries a value only as a number, and no selection, so the box
// gives its choice as its own text too (read only): a reader finds the
// choice on the box itself, not only in the text box inside.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return Box()->currentText();
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return Box()->lineEdit() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(Box()->view());
        }
        if (index == 1 && Box()->lineEdit()) {
            return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child) {
                return i;
            }
        }
        return -1;
    }

    QAccessibleInterface* focusChild() const override {
        if (Box()->lineEdit() && Box()->lineEdit()->hasFocus()) {
            return child(1);
        }
        return Box()->view()->isVisible() ? child(0) : nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = Box()->isEditable();
        state.expandable = true;
        state.expanded = Box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (Box()->view()->isVisible()) {
                Box()->hidePopup();
            } else {
                Box()->showPopup();
            }
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The choice as read-only text, with no caret and nothing selected.
    QString text(int start, int end) const override { return Choice().mid(start, end - start); }
    int characterCount() const override { return int(Choice().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    QString Choice() const { return text(QAccessible::Value); }
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// A window of the program's own made of a plain widget (the move list
// editor) is a window to a screen reader, not the "filler" Qt makes of a
// plain widget. Qt's own windows made of one (a menu, a context menu) keep
// the interfaces Qt gives them.
bool IsOwnPlainWindow(const QString& className, QObject* object) {
    const auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() && className.startsWith(QLatin1String("tarrowby::")) &&
           className == QLatin1String(widget->metaObject()->className()) &&
           widget->metaObject()->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("QComboBox")) {
        return new ComboBoxAccessible(static_cast<QComboBox*>(object));
    }
    if (IsOwnPlainWindow(className, object)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Factory);
    FilterScreenReaderEvents();
}

}  // namespace tarrowby
