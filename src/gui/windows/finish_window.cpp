#include "gui/windows/finish_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "gui/widgets/look.h"
#include "gui/widgets/one_line.h"
#include "gui/windows/placement.h"

namespace tarrowby {
namespace {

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

}  // namespace

void FinishWindow(QWidget* window) {
    ApplyLook(window);
    // Enter presses the button that has the focus, as Space does; from a
    // box it reaches the window's default button (a button that is not
    // the default passes it on otherwise).
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
    }
    auto* noAlt = new NoAltTyping(window);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setCursorPosition(0);  // a long text shows its beginning
        TakeOneLine(edit);
        edit->installEventFilter(noAlt);
    }
    // A combo box takes the keys for its text box; a list searches by them.
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        box->installEventFilter(noAlt);
    }
    // The text box of a combo box, where the focus goes, and its drop-down
    // list read as the box's label to a screen reader.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (auto* box = qobject_cast<QComboBox*>(label->buddy())) {
            if (box->lineEdit() && box->lineEdit()->accessibleName().isEmpty()) {
                box->lineEdit()->setAccessibleName(label->text());
            }
            if (box->view()->accessibleName().isEmpty()) {
                box->view()->setAccessibleName(label->text());
            }
        }
    }
    for (QAbstractItemView* list : window->findChildren<QAbstractItemView*>()) {
        list->installEventFilter(noAlt);
    }
    CenterOnScreen(window);
}

}  // namespace tarrowby
