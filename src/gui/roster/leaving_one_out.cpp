#include "gui/roster/leaving_one_out.h"

#include "gui/document/name_list_model.h"

namespace tarrowby {

LeavingOneOut::LeavingOneOut(QObject* parent) : QAbstractProxyModel(parent) {}

void LeavingOneOut::setSourceModel(QAbstractItemModel* source) {
    beginResetModel();
    // The old source must be let go before the base class call, after which sourceModel() gives
    // the new one.
    if (sourceModel()) {
        disconnect(sourceModel(), nullptr, this, nullptr);
    }
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        connect(
            source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { SourceAboutToInsert(first, last); });
        connect(source, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { SourceInserted(first, last); });
        connect(
            source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { SourceAboutToRemove(first, last); });
        connect(source, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { SourceRemoved(first, last); });
        connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this,
                [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                    SourceAboutToMove(first, last, to);
                });
        connect(source, &QAbstractItemModel::rowsMoved, this, [this] { SourceMoved(); });
        connect(source, &QAbstractItemModel::dataChanged, this, &LeavingOneOut::SourceChanged);
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                [this] { beginResetModel(); });
        // The record may have another row or be gone after a reset, so it is looked up by identity
        // before the view reads again.
        connect(source, &QAbstractItemModel::modelReset, this, [this] {
            hole_ = FindHole();
            endResetModel();
        });
        // The document model's lists never change their layout otherwise;
        // should one, this list is shown anew.
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this,
                [this] { beginResetModel(); });
        connect(source, &QAbstractItemModel::layoutChanged, this, [this] {
            hole_ = FindHole();
            endResetModel();
        });
    }
    hole_ = FindHole();
    endResetModel();
}

int LeavingOneOut::FindHole() const {
    if (!leftOut_ || !sourceModel()) {
        return -1;
    }
    const QModelIndexList found = sourceModel()->match(
        sourceModel()->index(0, 0), RecordIdRole,
        QVariant::fromValue(static_cast<qulonglong>(*leftOut_)), 1, Qt::MatchExactly);
    return found.isEmpty() ? -1 : found.first().row();
}

void LeavingOneOut::SetLeftOut(std::optional<RecordId> id) {
    if (id == leftOut_) {
        return;
    }
    // A change of record is told as an insertion and then a removal, so a view keeps its other
    // rows. hole_ is -1 in between, so the row FindHole gives is also the shown row to remove.
    if (hole_ >= 0) {  // the one left out comes back
        beginInsertRows({}, hole_, hole_);
        hole_ = -1;
        endInsertRows();
    }
    leftOut_ = id;
    const int hole = FindHole();
    if (hole >= 0) {
        beginRemoveRows({}, hole, hole);
        hole_ = hole;
        endRemoveRows();
    }
}

QModelIndex LeavingOneOut::mapToSource(const QModelIndex& proxy) const {
    if (!proxy.isValid() || !sourceModel()) {
        return {};
    }
    // With hole_ at 3, shown row 2 is source row 2 and shown row 3 is source row 4.
    const int row = proxy.row() + (hole_ >= 0 && proxy.row() >= hole_ ? 1 : 0);
    return sourceModel()->index(row, proxy.column());
}

QModelIndex LeavingOneOut::mapFromSource(const QModelIndex& source) const {
    if (!source.isValid() || source.row() == hole_) {
        return {};
    }
    return index(ShownRow(source.row()), source.column());
}

QModelIndex LeavingOneOut::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return {};
    }
    return createIndex(row, column);
}

QModelIndex LeavingOneOut::parent(const QModelIndex&) const {
    return {};
}

int LeavingOneOut::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !sourceModel()) {
        return 0;
    }
    return sourceModel()->rowCount() - (hole_ >= 0 ? 1 : 0);
}

int LeavingOneOut::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

void LeavingOneOut::SourceAboutToInsert(int first, int last) {
    const int at = ShownRow(first);
    beginInsertRows({}, at, at + (last - first));
}

void LeavingOneOut::SourceInserted(int first, int last) {
    // Rows inserted exactly at the hole push it down too: with hole_ at 3, two rows inserted at 3
    // are shown at 3 and 4, and hole_ becomes 5.
    if (hole_ >= first) {
        hole_ += last - first + 1;
    }
    endInsertRows();
}

void LeavingOneOut::SourceAboutToRemove(int first, int last) {
    // The row left out is not among those the view loses. With hole_ at 3, removing source rows 2
    // to 4 takes shown rows 2 and 3; removing row 3 alone takes none, and both begin and end are
    // skipped.
    const bool holeGoes = hole_ >= first && hole_ <= last;
    const int shown = last - first + 1 - (holeGoes ? 1 : 0);
    emitted_ = shown > 0;
    if (emitted_) {
        const int at = ShownRow(first);
        beginRemoveRows({}, at, at + shown - 1);
    }
}

void LeavingOneOut::SourceRemoved(int first, int last) {
    if (hole_ > last) {
        hole_ -= last - first + 1;
    } else if (hole_ >= first) {
        hole_ = -1;  // the record left out has gone
    }
    if (emitted_) {
        endRemoveRows();
    }
}

void LeavingOneOut::SourceAboutToMove(int first, int last, int destination) {
    // The document model moves one row at a time (a renamed record).
    if (first != last) {
        beginResetModel();
        holeAfter_ = -2;  // found again once moved
        emitted_ = true;
        return;
    }
    const int to = destination > first ? destination - 1 : destination;  // where it ends
    if (first == hole_) {
        holeAfter_ = to;  // the one left out moves, unseen
        emitted_ = false;
        return;
    }
    // The hole is followed in two steps: the moved row is taken out, then put in where it ends.
    // With hole_ at 3 and row 2 moved before row 5, `to` is 4, the hole goes to 2, and the row
    // goes from shown row 2 to 3.
    int hole = hole_;
    if (hole >= 0) {
        hole -= first < hole ? 1 : 0;
        hole += to <= hole ? 1 : 0;
    }
    holeAfter_ = hole;
    const int from = ShownRow(first);
    const int shownTo = to - (hole >= 0 && hole < to ? 1 : 0);
    // A row that only passes the hole keeps its shown place: with hole_ at 3, source row 2 ending
    // at 3 stays shown at 2. Qt refuses a move onto itself, so none is begun.
    emitted_ = shownTo != from;
    if (emitted_) {
        beginMoveRows({}, from, from, {}, shownTo > from ? shownTo + 1 : shownTo);
    }
}

void LeavingOneOut::SourceMoved() {
    if (holeAfter_ == -2) {
        hole_ = FindHole();
        endResetModel();
        return;
    }
    hole_ = holeAfter_;
    if (emitted_) {
        endMoveRows();
    }
}

void LeavingOneOut::SourceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles) {
    // Told row by row, as the range may span the hole, which has no shown index.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (row != hole_) {
            const QModelIndex shown = index(ShownRow(row), 0);
            emit dataChanged(shown, shown, roles);
        }
    }
}

}  // namespace tarrowby
