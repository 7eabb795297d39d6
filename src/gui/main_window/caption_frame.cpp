#include "gui/main_window/caption_frame.h"

#include <QLayout>
#include <QStyle>
#include <algorithm>

#include "gui/platform/message_boxes.h"

namespace tarrowby {

CaptionFrame::CaptionFrame(QWidget* parent) : QGroupBox(parent) {}

void CaptionFrame::SetCaption(const QString& caption) {
    caption_ = caption;
    ShowCaption();
}

QSize CaptionFrame::minimumSizeHint() const {
    return layout() ? layout()->totalMinimumSize() : QSize();
}

QSize CaptionFrame::sizeHint() const {
    return layout() ? layout()->totalSizeHint() : QSize();
}

void CaptionFrame::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ShowCaption();
}

void CaptionFrame::ShowCaption() {
    // No caption wider than a screen needs more than this much of its text
    // to be shown or measured.
    const QString caption = caption_.left(2000);
    if (!isVisible()) {
        setTitle(PlainCaption(caption));  // cut to its width once it has one
        return;
    }
    // The room the style leaves the caption: the frame less its indent on
    // either side.
    const int indent = 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this) + 8;
    const int room = std::max(fontMetrics().averageCharWidth() * 4, width() - indent);
    setTitle(PlainCaption(fontMetrics().elidedText(caption, Qt::ElideRight, room)));
}

}  // namespace tarrowby
