/*
 * Shows a one-column list in which every row has the same height, so a row's place is plain
 * arithmetic and no per-entry layout is kept. Painting, hit testing, scrolling and keyboard moves
 * all go through RowHeight and the scroll bar's value, which is the pixel offset of the view's top
 * edge. Model changes only adjust the scroll range and repaint when they touch rows at or above
 * the bottom of the view. Many overrides call QAbstractItemView directly to step past QListView's
 * own layout work.
 */
#include "gui/widgets/long_list_view.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <optional>
#include <tuple>

#include "gui/widgets/look.h"
#include "gui/widgets/spoken_entry.h"

namespace tarrowby {
namespace {

// A scroll bar that repaints when what it shows changes. Over tens of
// thousands of entries one entry more or fewer moves the handle by no pixel,
// yet QScrollBar repaints itself, and the frame beneath it, on every change
// of its range: at 32767 names that costs more than the change to the list.
class SteadyScrollBar : public QScrollBar {
  public:
    using QScrollBar::QScrollBar;

  protected:
    void sliderChange(SliderChange change) override {
        // Until the first paint there is nothing to compare with, so the change goes through.
        // Changes of value or step are never held back.
        if (change == SliderRangeChange && painted_ && *painted_ == Look()) {
            return;
        }
        QScrollBar::sliderChange(change);
    }

    void paintEvent(QPaintEvent* event) override {
        painted_ = Look();
        QScrollBar::paintEvent(event);
    }

  private:
    // The handle's place and which ends it stands at: all a range change
    // can change in the picture.
    using Shown = std::tuple<QRect, bool, bool>;
    Shown Look() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        this),
                value() <= minimum(), value() >= maximum()};
    }

    std::optional<Shown> painted_;
};

}  // namespace

LongListView::LongListView(QWidget* parent) : QListView(parent) {
    setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, this));
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    ListLook(this);
    connect(this, &QAbstractItemView::iconSizeChanged, this, [this] { rowHeight_ = 0; });
}

void LongListView::setModel(QAbstractItemModel* model) {
    QListView::setModel(model);
    // The cached height may come from the old model's first entry, so it is measured again on next
    // use.
    rowHeight_ = 0;
    if (model) {
        // Once rows have gone, the scroll bar follows, and what is shown
        // where it changed.
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
            updateGeometries();
            if (removedShown_) {
                viewport()->update();
            }
        });
    }
}

int LongListView::Rows() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

// The height of every row, measured on the first entry and kept until the model, font, style or
// icon size changes; 0 means not measured.
int LongListView::RowHeight() const {
    if (rowHeight_ <= 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex first =
            model() && Rows() > 0 ? model()->index(0, 0, rootIndex()) : QModelIndex();
        rowHeight_ = first.isValid() ? itemDelegateForIndex(first)->sizeHint(option, first).height()
                                     : fontMetrics().height() + 2;
        // The font's height is the least a row gets, so a delegate that hints 0 cannot make RowAt
        // or moveCursor divide by zero.
        rowHeight_ = std::max(rowHeight_, fontMetrics().height());
    }
    return rowHeight_;
}

// Takes a viewport y. With rows of 20 and an offset of 50, y 15 gives 65 / 20, row 3. The result
// can lie past the last row, so callers check or clamp it.
int LongListView::RowAt(int y) const {
    return (y + verticalOffset()) / RowHeight();
}

QRect LongListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex()) {
        return {};
    }
    const int height = RowHeight();
    // The reverse of RowAt: row 3 at height 20 and offset 50 starts at y 10. Rows scrolled out of
    // view get rectangles outside the viewport, which scrollTo relies on.
    return QRect(0, index.row() * height - verticalOffset(), viewport()->width(), height);
}

QModelIndex LongListView::indexAt(const QPoint& point) const {
    const int row = RowAt(point.y());
    // The division in RowAt rounds towards zero, so a y just above an unscrolled list would count
    // as row 0; y is therefore tested by itself.
    if (point.y() < 0 || row < 0 || row >= Rows() || point.x() < 0 ||
        point.x() >= viewport()->width()) {
        return {};
    }
    return model()->index(row, modelColumn(), rootIndex());
}

void LongListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const QRect rect = visualRect(index);
    if (rect.isEmpty()) {
        return;
    }
    const int viewHeight = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
        case PositionAtTop:
            bar->setValue(bar->value() + rect.top());
            break;
        case PositionAtBottom:
            // QRect's bottom is the last pixel inside it, hence the + 1 here and below.
            bar->setValue(bar->value() + rect.bottom() - viewHeight + 1);
            break;
        case PositionAtCenter:
            bar->setValue(bar->value() + rect.center().y() - viewHeight / 2);
            break;
        case EnsureVisible:
            if (rect.top() < 0) {
                bar->setValue(bar->value() + rect.top());
            } else if (rect.bottom() >= viewHeight) {
                // Scrolls just far enough: in a view 100 high, a row from 95 to 114 needs 15. The
                // smaller value wins so that a row taller than the view shows its top rather than
                // its end.
                bar->setValue(bar->value() + std::min(rect.top(), rect.bottom() - viewHeight + 1));
            }
            break;
    }
}

void LongListView::doItemsLayout() {
    QAbstractItemView::doItemsLayout();  // nothing to place: only the scroll bars
}

int LongListView::horizontalOffset() const {
    return 0;
}

int LongListView::verticalOffset() const {
    return verticalScrollBar()->value();
}

QModelIndex LongListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = Rows();
    if (rows == 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return model()->index(0, modelColumn(), rootIndex());
    }
    // A page is one row less than fits, so one row stays in sight as a landmark: 200 pixels of
    // 20-pixel rows move by 9. It is at least 1, or the page keys would stand still in a low view.
    const int page = std::max(1, viewport()->height() / RowHeight() - 1);
    int row = current.row();
    switch (action) {
        case MoveUp:
        case MovePrevious:
        case MoveLeft:
            --row;
            break;
        case MoveDown:
        case MoveNext:
        case MoveRight:
            ++row;
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = rows - 1;
            break;
        case MovePageUp:
            row -= page;
            break;
        case MovePageDown:
            row += page;
            break;
    }
    // Moves past either end stop at the first or last row; they do not wrap.
    return model()->index(std::clamp(row, 0, rows - 1), modelColumn(), rootIndex());
}

void LongListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
    const int rows = Rows();
    if (!selectionModel() || rows == 0) {
        return;
    }
    const QRect normal = rect.normalized();
    // The rectangle is normalized first because a drag upwards has its corners swapped. Clamping
    // lets a drag that leaves the entries reach the first or last row.
    const int top = std::clamp(RowAt(normal.top()), 0, rows - 1);
    const int bottom = std::clamp(RowAt(normal.bottom()), 0, rows - 1);
    selectionModel()->select(QItemSelection(model()->index(top, modelColumn(), rootIndex()),
                                            model()->index(bottom, modelColumn(), rootIndex())),
                             flags);
}

QRegion LongListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex()) {
            continue;
        }
        const QRect top = visualRect(model()->index(range.top(), modelColumn(), rootIndex()));
        const QRect bottom = visualRect(model()->index(range.bottom(), modelColumn(), rootIndex()));
        // A range is an unbroken run of rows, so its first and last rectangles span it, and a
        // selection of thousands of rows costs no more than one of two.
        region += top.united(bottom).intersected(viewport()->rect());
    }
    return region;
}

bool LongListView::isIndexHidden(const QModelIndex&) const {
    // Positions count every row before an entry, which leaves no room for hidden ones.
    return false;
}

void LongListView::updateGeometries() {
    const int height = RowHeight();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(height);
    bar->setPageStep(std::max(height, viewport()->height()));
    // The largest value puts the last row at the bottom edge: 1000 rows of 20 in a view 300 high
    // give 19700. A list that fits gives 0 and does not scroll.
    bar->setRange(0, std::max(0, Rows() * height - viewport()->height()));
    QAbstractItemView::updateGeometries();
}

QSize LongListView::viewportSizeHint() const {
    // As a list box: room for a few entries, however many it has.
    return QSize(fontMetrics().averageCharWidth() * 24, RowHeight() * 8);
}

void LongListView::scrollContentsBy(int dx, int dy) {
    // Moves the pixels already drawn, so only the strip that comes into view needs painting.
    viewport()->scroll(dx, dy);
}

void LongListView::paintEvent(QPaintEvent* event) {
    const int rows = Rows();
    if (rows == 0) {
        return;
    }
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect area = event->rect();
    // Only rows touching the area to repaint are drawn, whatever the list's length. An area below
    // the last entry makes first greater than last, and nothing is drawn.
    const int first = std::max(0, RowAt(area.top()));
    const int last = std::min(rows - 1, RowAt(area.bottom()));
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() || viewport()->hasFocus();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        QStyleOptionViewItem entry = option;
        entry.rect = visualRect(index);
        // The shared option carries the focus state of the view as a whole; each entry starts
        // without it and gets back only what is true of itself.
        entry.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (selectionModel() && selectionModel()->isSelected(index)) {
            entry.state |= QStyle::State_Selected;
        }
        if (focus && index == current) {
            entry.state |= QStyle::State_HasFocus;
        }
        if (!isEnabled()) {
            entry.state &= ~QStyle::State_Enabled;
        }
        itemDelegateForIndex(index)->paint(&painter, entry, index);
    }
}

int LongListView::LastShownRow() const {
    // The y used is one pixel below the view, so a row starting right at the edge counts as shown.
    // The result may exceed the number of rows.
    return RowAt(viewport()->height());
}

void LongListView::rowsInserted(const QModelIndex& parent, int first, int last) {
    // QListView's own would lay out every entry again; none needs it, and
    // what is shown changes only where the rows came in above its end.
    QAbstractItemView::rowsInserted(parent, first, last);
    updateGeometries();
    // Rows added above the view count as well: the pixel offset stays, so the entries in sight
    // shift down.
    if (first <= LastShownRow()) {
        viewport()->update();
    }
}

void LongListView::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    // QListView's own would lay out every entry again once they have gone.
    QAbstractItemView::rowsAboutToBeRemoved(parent, first, last);
    // Decided before the rows go, while the scroll offset still matches what is on the screen; the
    // rowsRemoved handler set up in setModel reads it after updateGeometries may have changed that
    // offset.
    removedShown_ = first <= LastShownRow();
}

void LongListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles) {
    // New data leaves the cached row height as it is, even when the first entry changes.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void LongListView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Cleared before updateGeometries, which would otherwise set the scroll range from the old
        // font's height.
        rowHeight_ = 0;
        updateGeometries();
    }
    QListView::changeEvent(event);
}

void LongListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // QListView's own version sends a focus event to screen readers itself; TellFocusedEntry takes
    // its place here.
    QAbstractItemView::currentChanged(current, previous);
    TellFocusedEntry(this, current);
}

void LongListView::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    // Only the first entry of each set is told, however many changed. With an empty set, value(0)
    // passes on an invalid index.
    TellAboutEntry(this, QAccessible::SelectionAdd, selected.indexes().value(0));
    TellAboutEntry(this, QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
}

}  // namespace tarrowby
