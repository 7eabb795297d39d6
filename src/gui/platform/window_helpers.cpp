#include "gui/platform/window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <limits>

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

void MoveToCentre(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + area.width() / 2 - size.width() / 2,
                 area.y() + area.height() / 2 - size.height() / 2);
}

// Centres the window when it is first shown, once its final size (menu bar
// and frame included) is known.
class CentreOnFirstShow : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            MoveToCentre(static_cast<QWidget*>(watched));
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }
};

QFont Verdana(double points) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    return font;
}

}  // namespace

void CenterOnScreen(QWidget* window) {
    window->installEventFilter(new CentreOnFirstShow(window));
}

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

void ApplyLook(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setFont(Verdana(9));
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        // The frame's own caption only; its children keep their fonts.
        const QFont frameFont = Verdana(9.75);
        frame->setFont(frameFont);
        for (QWidget* child : frame->findChildren<QWidget*>()) {
            if (!qobject_cast<QPushButton*>(child) && !qobject_cast<QListWidget*>(child) &&
                !qobject_cast<QGroupBox*>(child)) {
                child->setFont(QApplication::font(child));
            }
        }
    }
    for (QListWidget* list : window->findChildren<QListWidget*>()) {
        list->setFont(Verdana(9.75));
    }
}

QComboBox* NewTypedComboBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // Sized by a number of characters, not by measuring every entry, so a
    // box of the whole roster opens at once.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(16);
    if (auto* list = qobject_cast<QListView*>(box->view())) {
        list->setUniformItemSizes(true);
    }
    return box;
}

void BringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

void FinishWindow(QWidget* window) {
    ApplyLook(window);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setCursorPosition(0);  // a long text shows its beginning
    }
    CenterOnScreen(window);
}

}  // namespace tarrowby
