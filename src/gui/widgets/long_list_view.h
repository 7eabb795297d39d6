#pragma once

#include <QListView>

namespace tarrowby {

// A list box for lists of any length whose entries are all one line of the
// same height, such as a roster of 32767 names. Where an entry stands
// follows from its row alone, so adding, removing or moving entries costs
// no new layout of all the others (a QListView lays out every entry again
// after each change, which at that length takes longer than the change
// itself). It is still a QListView to screen readers and styles; it lays
// entries out top to bottom, never wrapping, and scrolls by pixels, in the
// lists' font (ListLook).
class LongListView : public QListView {
    Q_OBJECT
  public:
    explicit LongListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

  protected:
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void updateGeometries() override;
    QSize viewportSizeHint() const override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;
    void changeEvent(QEvent* event) override;
    // A screen reader is told of the entry the user moves to and the one
    // selected, as the entry of the list it is (QListView would name an
    // entry by where its own layout, which this view does not keep, put it).
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

  private:
    int Rows() const;
    // The height of every entry, from the delegate; measured once per font
    // and style.
    int RowHeight() const;
    int RowAt(int y) const;  // y in the viewport
    int LastShownRow() const;

    mutable int rowHeight_ = 0;
    bool removedShown_ = true;  // whether rows being removed are shown or above
};

}  // namespace tarrowby
