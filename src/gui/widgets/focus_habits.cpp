#include "gui/widgets/focus_habits.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <functional>

namespace tarrowby {
namespace {

// Runs `habit` on a line edit just after it gets the focus, once the focus
// event (and a mouse click that came with it) is done with the edit; when
// `atOnce`, also as the focus comes, before a screen reader is told of it.
class OnFocusIn : public QObject {
  public:
    OnFocusIn(QLineEdit* edit, bool atOnce, std::function<void(QLineEdit*)> habit)
        : QObject(edit), atOnce_(atOnce), habit_(std::move(habit)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* edit = static_cast<QLineEdit*>(watched);
            if (atOnce_) {
                habit_(edit);
            }
            QTimer::singleShot(0, edit, [edit, habit = habit_] { habit(edit); });
        }
        return false;
    }

  private:
    bool atOnce_;
    std::function<void(QLineEdit*)> habit_;
};

// The whole text selected, the caret at the start; nothing changes (and
// nothing is told) when it is so already. The caret moves only where it
// was not at the start: a screen reader takes a caret moving in a box for
// the focus come there, and would then not read the box as the focus comes.
void SelectWhole(QLineEdit* edit) {
    const int length = static_cast<int>(edit->text().size());
    if (edit->cursorPosition() == 0 &&
        (length == 0 || (edit->selectionStart() == 0 && edit->selectionLength() == length))) {
        return;
    }
    edit->setSelection(length, -length);
}

}  // namespace

void SelectAllOnFocus(QLineEdit* edit) {
    // Selected before the focus is told, so a screen reader hears the whole
    // value first ("12 selected"), as it does of a box Qt selects itself on
    // Tab; and again after a click, which puts the caret where it lands.
    edit->installEventFilter(new OnFocusIn(edit, true, SelectWhole));
}

void KeepCaretOnFocus(QLineEdit* edit) {
    // Where the caret was before Qt's own selection on Tab.
    edit->installEventFilter(new OnFocusIn(edit, false, [](QLineEdit* e) {
        const int caret = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        e->deselect();
        e->setCursorPosition(caret);
    }));
}

}  // namespace tarrowby
