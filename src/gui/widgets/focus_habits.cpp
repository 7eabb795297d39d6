#include "gui/widgets/focus_habits.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <functional>

namespace tarrowby {
namespace {

// Runs `then` on a line edit just after it gets the focus, once the focus
// event (and a mouse click that came with it) is done with the edit.
class AfterFocusIn : public QObject {
  public:
    AfterFocusIn(QLineEdit* edit, std::function<void(QLineEdit*)> then)
        : QObject(edit), then_(std::move(then)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* edit = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, edit, [edit, then = then_] { then(edit); });
        }
        return false;
    }

  private:
    std::function<void(QLineEdit*)> then_;
};

}  // namespace

void SelectAllOnFocus(QLineEdit* edit) {
    edit->installEventFilter(new AfterFocusIn(edit, [](QLineEdit* e) {
        const int length = static_cast<int>(e->text().size());
        e->setCursorPosition(length);
        e->cursorBackward(true, length);
    }));
}

void KeepCaretOnFocus(QLineEdit* edit) {
    // Where the caret was before Qt's own selection on Tab.
    edit->installEventFilter(new AfterFocusIn(edit, [](QLineEdit* e) {
        const int caret = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        e->deselect();
        e->setCursorPosition(caret);
    }));
}

}  // namespace tarrowby
