#include "gui/widgets/control_habits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcutEvent>
#include <limits>

#include "gui/widgets/look.h"
#include "gui/widgets/one_line.h"

namespace tarrowby {
namespace {

constexpr const char* kTakesHabits = "tarrowbyTakesControlHabits";
constexpr const char* kHabitsName = "tarrowbyControlHabits";

// Swallows Alt with a character, so a key that is no access key types
// nothing and searches nothing. Ctrl+Alt is left alone: some keyboards
// type characters with it.
class NoAltTyping : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
               !key->text().isEmpty() && key->text().front().isPrint();
    }
};

// A button's access key clicks it at once, rather than after the 100 ms
// its pressed look takes: so keys typed right after the access key go to
// what the click left (the next move after Add), not into what it takes.
class ClickAtOnce : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Shortcut ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            return false;  // an access key two buttons share only moves the focus
        }
        static_cast<QAbstractButton*>(object)->click();
        return true;
    }
};

// Whether the widget belongs to a window that takes the habits: the window
// it is in, or the window a drop-down it is in drops from. A message box
// or a file dialog over a program window is a window of its own.
bool InProgramWindow(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (widget->property(kTakesHabits).toBool()) {
            return true;
        }
        if (widget->isWindow() && widget->windowType() != Qt::Popup) {
            return false;
        }
    }
    return false;
}

// Watches the application for a control of a program window being polished
// and gives it its habits then; one for the application, its child.
class ControlHabits : public QObject {
  public:
    explicit ControlHabits(QObject* application)
        : QObject(application), noAlt_(this), clickAtOnce_(this) {
        setObjectName(QString::fromLatin1(kHabitsName));
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Polish && object->isWidgetType()) {
            auto* control = static_cast<QWidget*>(object);
            if (InProgramWindow(control)) {
                Give(control);
            }
        }
        return false;
    }

  private:
    void Give(QWidget* control) {
        LookOf(control);
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            button->setAutoDefault(true);
            button->installEventFilter(&clickAtOnce_);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setCursorPosition(0);
            TakeOneLine(edit);
            edit->installEventFilter(&noAlt_);
        } else if (qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control)) {
            // A combo box takes the keys for its text box; a list searches by them.
            control->installEventFilter(&noAlt_);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (auto* box = qobject_cast<QComboBox*>(label->buddy())) {
                if (box->lineEdit() && box->lineEdit()->accessibleName().isEmpty()) {
                    box->lineEdit()->setAccessibleName(label->text());
                }
                if (box->view()->accessibleName().isEmpty()) {
                    box->view()->setAccessibleName(label->text());
                }
            }
        }
    }

    NoAltTyping noAlt_;
    ClickAtOnce clickAtOnce_;
};

}  // namespace

void TakeControlHabits(QWidget* window) {
    window->setProperty(kTakesHabits, true);
    QCoreApplication* application = QCoreApplication::instance();
    if (!application->findChild<QObject*>(QString::fromLatin1(kHabitsName),
                                          Qt::FindDirectChildrenOnly)) {
        application->installEventFilter(new ControlHabits(application));
    }
}

}  // namespace tarrowby
