/*
 * Serves one table of the document to Qt's views as a flat list, reading the document on each call
 * and holding no copies. IndexAt turns a row into an index in table order, data turns that into a
 * position from 1 and lets the kind's traits pick the field, and RowOf goes the other way. The two
 * mappings must stay inverse, or a selection would land on another record.
 */
#include "gui/document/roster_list.h"

#include "gui/document/document_model.h"

namespace tarrowby {

RosterList::RosterList(const DocumentModel& model, RecordKind kind, Order order, QObject* parent)
    : QAbstractListModel(parent), model_(model), kind_(kind), order_(order) {}

int RosterList::rowCount(const QModelIndex& parent) const {
    // A flat list has no rows under a row, so a valid parent gives none.
    if (parent.isValid()) {
        return 0;
    }
    return static_cast<int>(model_.Sorted(kind_).Size());
}

size_t RosterList::IndexAt(int row) const {
    const size_t at = static_cast<size_t>(row);
    // In table order, row 2 is index 2; in sorted order, Positions() says which index stands in
    // row 2. The row is not checked here, so it must already be in range, as data makes sure.
    return order_ == Order::Sorted ? model_.Sorted(kind_).Positions()[at] : at;
}

int RosterList::RowOf(Position p) const {
    const size_t at = IndexOfPosition(p);
    return static_cast<int>(order_ == Order::Sorted ? model_.Sorted(kind_).PlaceOf(at) : at);
}

QVariant RosterList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const Position position = PositionOfIndex(IndexAt(index.row()));
    const FederationDocument& doc = model_.doc();
    return ForKind(kind_, [&](auto traits) -> QVariant {
        using Record = typename decltype(traits)::Record;
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return model_.Codec().ToDisplay(doc.Field(position, traits.kName));
            case RecordIdRole:
                return QVariant::fromValue(static_cast<qulonglong>(doc.IdAt<Record>(position)));
            case PositionRole:
                return position;
            default:
                return {};
        }
    });
}

}  // namespace tarrowby
