#include "gui/windows/scrolling_body.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace tarrowby {
namespace {

// Scrolls the bar so that the part from `start`, `length` long, is in the
// `view` it shows, with a little room around it where there is some; a
// part longer than the view shows its start.
void ShowPart(QScrollBar* bar, int start, int length, int view) {
    const int room = std::clamp((view - length) / 2, 0, 8);
    if (length > view || start - room < bar->value()) {
        bar->setValue(start - room);
    } else if (start + length + room > bar->value() + view) {
        bar->setValue(start + length + room - view);
    }
}

// A scroll area that asks for all its contents need (not a few lines of
// text at most, as Qt's does), so a window holding one is as large as its
// contents, and scrolls only where the screen is smaller. A control of its
// contents that takes the focus is scrolled wholly into view, however the
// focus came (Qt scrolls only for Tab between the contents' own controls,
// and only until a text box's caret shows).
class BodyScrollArea : public QScrollArea {
  public:
    explicit BodyScrollArea(QWidget* parent) : QScrollArea(parent) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now != nullptr && widget() != nullptr && widget()->isAncestorOf(now)) {
                ShowInView(now);
            }
        });
    }
    QSize sizeHint() const override {
        // A little more than the contents: a pixel short and the scroll
        // bars would come for nothing.
        const int room = 2 * frameWidth() + 2;
        return (widget() ? widget()->sizeHint() : QSize()) + QSize(room, room);
    }

  protected:
    // Tab between the contents' controls moves the focus only: the view
    // follows the focus as above.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

  private:
    void ShowInView(QWidget* control) {
        const QPoint at = control->mapTo(widget(), QPoint(0, 0));
        ShowPart(horizontalScrollBar(), at.x(), control->width(), viewport()->width());
        ShowPart(verticalScrollBar(), at.y(), control->height(), viewport()->height());
    }
};

}  // namespace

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

}  // namespace tarrowby
