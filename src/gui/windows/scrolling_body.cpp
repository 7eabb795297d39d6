#include "gui/windows/scrolling_body.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace tarrowby {
namespace {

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
