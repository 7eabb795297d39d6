#include "gui/platform/window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "gui/platform/desktop_font.h"
#include "gui/platform/spoken_entry.h"

namespace tarrowby {
namespace {

constexpr const char* kKeepsLineBreaks = "tarrowbyKeepsLineBreaks";
constexpr const char* kHasListLook = "tarrowbyHasListLook";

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
    const QRect area = screen->availableGeometry();
    const QSize decoration = window->frameGeometry().size() - window->size();
    // A window larger than the screen (large fonts on a small screen) is
    // made to fit, down to what its layout allows; its contents scroll.
    const QSize fits = window->size().boundedTo(area.size() - decoration);
    if (fits != window->size()) {
        window->resize(fits);
    }
    const QRect placed = PlaceOnScreen(screen->geometry(), area, window->frameGeometry().size());
    window->move(placed.topLeft());
}

// A scroll area that asks for all its contents need (not a few lines of
// text at most, as Qt's does), so a window holding one is as large as its
// contents, and scrolls only where the screen is smaller.
class BodyScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        // A little more than the contents: a pixel short and the scroll
        // bars would come for nothing.
        const int room = 2 * frameWidth() + 2;
        return (widget() ? widget()->sizeHint() : QSize()) + QSize(room, room);
    }
};

// Centres the window when it is first shown, once its final size (menu bar
// and frame included) is known.
//
// The window manager adds its frame (the title bar) only once the window is
// up, so the first placing cannot count it; when the frame then comes and
// the window with it no longer fits the screen, it is placed once more.
class CentreOnFirstShow : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            // As large as its contents ask now that its style and fonts
            // are in place, before it is fitted to the screen.
            window->resize(window->size().expandedTo(window->sizeHint()));
            MoveToCentre(window);
        } else if (shown_ && window->frameGeometry().size() != window->size()) {
            // The frame has come: placed again if it no longer fits, then
            // done.
            QScreen* screen = window->screen();
            if (screen && !screen->availableGeometry().contains(window->frameGeometry())) {
                MoveToCentre(window);
            }
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    bool shown_ = false;
};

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

// What a one-line box takes of what is typed or pasted: printable text
// only. A line break becomes a space (CR LF one space), and so does a tab;
// every other control character (C0, DEL and C1) is dropped.
class PrintableLine : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        if (std::any_of(input.begin(), input.end(), Changes)) {
            const QString before = Cleaned(input.left(pos));
            input = Cleaned(input);
            pos = static_cast<int>(before.size());
        }
        return Acceptable;
    }

  private:
    static bool IsBreak(QChar ch) {
        return ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar(0x2028) ||
               ch == QChar(0x2029);
    }
    static bool IsControl(QChar ch) {
        const char16_t code = ch.unicode();
        return code < 0x20 || (code >= 0x7F && code <= 0x9F);
    }
    static bool Changes(QChar ch) { return IsBreak(ch) || IsControl(ch); }
    static QString Cleaned(const QString& text) {
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (!Changes(ch)) {
                out += ch;
            } else if (ch == QLatin1Char('\r') && i + 1 < text.size() &&
                       text[i + 1] == QLatin1Char('\n')) {
                continue;  // the LF that follows makes the space
            } else if (IsBreak(ch) || ch == QLatin1Char('\t')) {
                out += QLatin1Char(' ');
            }
            // any other control character is dropped
        }
        return out;
    }
};

// What moves through a list: the keys whose landing entry gets selected.
bool MovesThroughList(const QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return !key->text().isEmpty() && key->text().front().isPrint() &&
                   !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    }
}

class ListKeys : public QObject {
  public:
    explicit ListKeys(QAbstractItemView* list) : QObject(list), list_(list) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || handling_) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        QItemSelectionModel* selection = list_->selectionModel();
        QAbstractItemModel* model = list_->model();
        if (!selection || !model || model->rowCount(list_->rootIndex()) == 0) {
            return false;
        }
        const bool space = (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select) &&
                           !(key->modifiers() & Qt::ControlModifier);
        if (!selection->hasSelection()) {
            // Nothing is picked yet: the focus mark on the first entry is
            // no choice, and these keys pick that first entry.
            switch (key->key()) {
                case Qt::Key_Home:
                case Qt::Key_Up:
                case Qt::Key_Down:
                case Qt::Key_PageUp:
                    Select(model->index(0, 0, list_->rootIndex()));
                    return true;
                default:
                    if (space) {
                        Select(model->index(0, 0, list_->rootIndex()));
                        return true;
                    }
                    break;
            }
        }
        if (!MovesThroughList(key)) {
            return false;
        }
        // With no entry current at all, a key moves as from the first, where
        // the focus mark would be.
        if (!list_->currentIndex().isValid()) {
            selection->setCurrentIndex(model->index(0, 0, list_->rootIndex()),
                                       QItemSelectionModel::NoUpdate);
        }
        // The list moves as it always does; then the entry it landed on is
        // selected, also when that is where it already was.
        handling_ = true;
        QCoreApplication::sendEvent(list_, event);
        handling_ = false;
        const QModelIndex current = list_->currentIndex();
        if (current.isValid() && !selection->isSelected(current)) {
            Select(current);
        }
        return true;
    }

  private:
    void Select(const QModelIndex& index) {
        const bool stays = index == list_->currentIndex();
        list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        list_->scrollTo(index);
        if (stays) {
            TellFocusedEntry(list_, index);  // Qt tells only of a move
        }
    }

    QAbstractItemView* list_;
    bool handling_ = false;
};

QFont Verdana(double points) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(DesktopPoints(points));
    return font;
}

}  // namespace

QRect PlaceOnScreen(const QRect& screen, const QRect& available, const QSize& frame) {
    const int x = screen.x() + screen.width() / 2 - frame.width() / 2;
    const int y = screen.y() + screen.height() / 2 - frame.height() / 2;
    // Kept within the part of the screen windows may use, the top-left
    // corner (title bar and menu bar) first where it cannot all fit.
    const int right = available.x() + available.width() - frame.width();
    const int bottom = available.y() + available.height() - frame.height();
    return QRect(QPoint(std::max(available.x(), std::min(x, right)),
                        std::max(available.y(), std::min(y, bottom))),
                 frame);
}

void AddBelowBody(QWidget* window, QLayout* row) {
    auto* outer = qobject_cast<QBoxLayout*>(window->layout());
    const int margin = window->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    row->setContentsMargins(margin, 0, margin, margin);
    outer->addLayout(row);
}

QWidget* ScrollingBody(QWidget* window) {
    auto* area = new BodyScrollArea(window);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // Only a frame around the controls: no Tab stop of its own (it still
    // scrolls a control that gets the focus into view).
    area->setFocusPolicy(Qt::NoFocus);
    auto* body = new QWidget(area);
    body->setObjectName(QStringLiteral("body"));
    area->setWidget(body);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    return body;
}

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

void ListLook(QAbstractItemView* list) {
    list->setFont(Verdana(9.75));
    list->setProperty(kHasListLook, true);
}

void ApplyLook(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setFont(Verdana(9));
    }
    for (QListWidget* list : window->findChildren<QListWidget*>()) {
        ListLook(list);
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        // The frame's own caption only; its children keep their fonts.
        const QFont frameFont = Verdana(9.75);
        frame->setFont(frameFont);
        for (QWidget* child : frame->findChildren<QWidget*>()) {
            if (!qobject_cast<QPushButton*>(child) && !child->property(kHasListLook).toBool() &&
                !qobject_cast<QGroupBox*>(child)) {
                child->setFont(QApplication::font(child));
            }
        }
    }
    // In their new fonts the contents may need more room: a scrolling
    // body's area asks its window again (its window keeps what it asked
    // before otherwise).
    for (QScrollArea* area : window->findChildren<QScrollArea*>(QStringLiteral("scrollArea"))) {
        area->updateGeometry();
    }
}

QComboBox* NewTypedComboBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // No completer: what is typed stays exactly what was typed, and with
    // none the box matches typed text case included.
    box->setCompleter(nullptr);
    // Typing over the entry picked leaves no entry picked, so a change to
    // that entry never puts its text over what was typed.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box](const QString& text) {
        if (box->currentIndex() >= 0 && box->itemText(box->currentIndex()) != text) {
            QLineEdit* edit = box->lineEdit();
            const int cursor = edit->cursorPosition();
            box->setCurrentIndex(-1);
            edit->setText(text);
            edit->setCursorPosition(cursor);
        }
    });
    // Sized by a number of characters, not by measuring every entry, so a
    // box of the whole roster opens at once.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(16);
    if (auto* list = qobject_cast<QListView*>(box->view())) {
        list->setUniformItemSizes(true);
    }
    return box;
}

void KeepTextAsRowsGo(QComboBox* box) {
    // What the box shows before its list loses rows; Qt would pick a
    // neighbour of an entry that goes, or empty the box on a reset.
    auto kept = std::make_shared<std::optional<QString>>();
    QAbstractItemModel* model = box->model();
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, box,
                     [box, kept](const QModelIndex&, int first, int last) {
                         if (box->currentIndex() >= first && box->currentIndex() <= last) {
                             *kept = box->currentText();
                         }
                     });
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, box,
                     [box, kept] { *kept = box->currentText(); });
    auto restore = [box, kept] {
        if (*kept) {
            box->setCurrentIndex(-1);
            box->setEditText(**kept);
            kept->reset();
        }
    };
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, box, restore);
    QObject::connect(model, &QAbstractItemModel::modelReset, box, restore);
}

void ListBoxKeys(QAbstractItemView* list) {
    list->installEventFilter(new ListKeys(list));
}

void KeepLineBreaks(QLineEdit* edit) {
    edit->setProperty(kKeepsLineBreaks, true);
}

double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor NamedColour(const QColor& wanted, const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    if (Contrast(wanted, window) >= kReadableContrast) {
        return wanted;
    }
    // The same hue and saturation, lighter or darker: of the shades that
    // read well, the one nearest the named colour; where none does, the
    // one that reads best.
    const QColor named = wanted.toHsl();
    QColor nearest;
    int distance = 256;
    QColor best = wanted;
    for (int lightness = 0; lightness <= 255; ++lightness) {
        const QColor shade =
            QColor::fromHsl(named.hslHue(), named.hslSaturation(), lightness).toRgb();
        const double contrast = Contrast(shade, window);
        if (contrast >= kReadableContrast && std::abs(lightness - named.lightness()) < distance) {
            nearest = shade;
            distance = std::abs(lightness - named.lightness());
        }
        if (contrast > Contrast(best, window)) {
            best = shade;
        }
    }
    return nearest.isValid() ? nearest : best;
}

void BringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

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
        if (!edit->validator() && !edit->property(kKeepsLineBreaks).toBool()) {
            edit->setValidator(new PrintableLine(edit));
        }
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
