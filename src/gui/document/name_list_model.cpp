#include "gui/document/name_list_model.h"

namespace tarrowby {

NameListModel::NameListModel(const RecordSource& source, RecordKind kind, Order order,
                             const TextCodec& codec, QObject* parent)
    : QAbstractListModel(parent),
      source_(source),
      kind_(kind),
      order_(order),
      codec_(codec),
      nameField_(ForKind(kind, [](auto k) { return k.kNameField; })),
      nameBit_(FieldMask{1} << nameField_),
      sorted_([this](size_t p) { return source_.FieldAt(kind_, PositionOfIndex(p), nameField_); }) {
    connect(&source, &RecordSource::recordsAboutToBeAdded, this, &NameListModel::AboutToAdd);
    connect(&source, &RecordSource::recordsAdded, this, &NameListModel::Added);
    connect(&source, &RecordSource::recordsAboutToBeRemoved, this, &NameListModel::AboutToRemove);
    connect(&source, &RecordSource::recordsRemoved, this, &NameListModel::Removed);
    connect(&source, &RecordSource::recordChanged, this, &NameListModel::Changed);
    // The windows that close as the document is about to be replaced may
    // still change what views of this list show (an editor's record comes
    // back into the roster list): the list is reset once the document is
    // replaced, when nothing of before is read any more.
    connect(&source, &RecordSource::replaced, this, &NameListModel::Replaced);
    if (order_ == Order::Sorted) {
        sorted_.Reset(static_cast<size_t>(source_.Count(kind_)));
    }
}

int NameListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return order_ == Order::Sorted ? static_cast<int>(sorted_.Size()) : source_.Count(kind_);
}

Position NameListModel::PositionAt(int row) const {
    const size_t at = static_cast<size_t>(row);
    return PositionOfIndex(order_ == Order::Sorted ? sorted_.Positions()[at] : at);
}

int NameListModel::RowOf(Position p) const {
    const size_t at = IndexOfPosition(p);
    return static_cast<int>(order_ == Order::Sorted ? sorted_.PlaceOf(at) : at);
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const Position position = PositionAt(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return codec_.ToDisplay(source_.FieldAt(kind_, position, nameField_));
        case RecordIdRole:
            return QVariant::fromValue(static_cast<qulonglong>(source_.IdAt(kind_, position)));
        case PositionRole:
            return position;
        default:
            return {};
    }
}

void NameListModel::AboutToAdd(RecordKind kind, int first, int last) {
    if (kind == kind_ && order_ == Order::Table) {
        beginInsertRows({}, first - 1, last - 1);
    }
}

void NameListModel::Added(RecordKind kind, int first, int last) {
    if (kind != kind_) {
        return;
    }
    if (order_ == Order::Table) {
        endInsertRows();
        return;
    }
    // Each record where its name sorts, in the order they were added.
    for (Position p = first; p <= last; ++p) {
        const size_t at = IndexOfPosition(p);
        const int place =
            static_cast<int>(sorted_.PlaceFor(source_.FieldAt(kind_, p, nameField_), at));
        beginInsertRows({}, place, place);
        sorted_.Append(static_cast<size_t>(place));
        endInsertRows();
    }
}

void NameListModel::AboutToRemove(RecordKind kind, int first, int last) {
    if (kind != kind_) {
        return;
    }
    if (order_ == Order::Table) {
        beginRemoveRows({}, first - 1, last - 1);
        return;
    }
    // Each row goes while the records are still there to read; the
    // positions after them move up once they have gone.
    for (Position p = last; p >= first; --p) {
        const int place = static_cast<int>(sorted_.PlaceOf(IndexOfPosition(p)));
        beginRemoveRows({}, place, place);
        sorted_.Drop(IndexOfPosition(p));
        endRemoveRows();
    }
}

void NameListModel::Removed(RecordKind kind, int first, int last) {
    if (kind != kind_) {
        return;
    }
    if (order_ == Order::Table) {
        endRemoveRows();
        return;
    }
    sorted_.Closed(IndexOfPosition(first), static_cast<size_t>(last - first + 1));
}

void NameListModel::Changed(RecordKind kind, RecordId id, FieldMask fields) {
    if (kind != kind_ || !(fields & nameBit_)) {
        return;  // the list shows nothing else
    }
    const std::optional<Position> p = source_.PositionOf(kind_, id);
    if (!p) {
        return;
    }
    const size_t at = IndexOfPosition(*p);
    if (order_ == Order::Sorted) {
        // The row moves to where the new name sorts, with its selection.
        const int from = static_cast<int>(sorted_.PlaceOf(at));
        const std::string_view name = source_.FieldAt(kind_, *p, nameField_);
        const int to = static_cast<int>(sorted_.PlaceAfterRename(at, name));
        const bool moves = to != from && beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        sorted_.Rename(at, name);
        if (moves) {
            endMoveRows();
        }
    }
    const QModelIndex row = index(RowOf(*p));
    emit dataChanged(row, row);
}

void NameListModel::Replaced() {
    beginResetModel();
    if (order_ == Order::Sorted) {
        sorted_.Reset(static_cast<size_t>(source_.Count(kind_)));
    }
    endResetModel();
}

}  // namespace tarrowby
