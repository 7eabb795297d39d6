#include "gui/document/roster_list.h"

#include "gui/document/document_model.h"

namespace tarrowby {

RosterList::RosterList(const DocumentModel& model, RecordKind kind, Order order, QObject* parent)
    : QAbstractListModel(parent), model_(model), kind_(kind), order_(order) {}

int RosterList::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return static_cast<int>(model_.Sorted(kind_).Size());
}

size_t RosterList::PositionAt(int row) const {
    const size_t at = static_cast<size_t>(row);
    return order_ == Order::Sorted ? model_.Sorted(kind_).Positions()[at] : at;
}

int RosterList::RowOf(size_t p) const {
    return static_cast<int>(order_ == Order::Sorted ? model_.Sorted(kind_).PlaceOf(p) : p);
}

QVariant RosterList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const size_t p = PositionAt(index.row());
    const auto position = static_cast<Position>(p + 1);
    const FederationDocument& doc = model_.doc();
    const bool wrestlers = kind_ == RecordKind::Wrestler;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return model_.Codec().ToDisplay(wrestlers ? doc.Field(position, &WrestlerRecord::Name)
                                                      : doc.Field(position, &TitleRecord::Title));
        case RecordIdRole:
            return QVariant::fromValue(static_cast<qulonglong>(wrestlers ? doc.WrestlerId(position)
                                                                         : doc.TitleId(position)));
        case PositionRole:
            return position;
        default:
            return {};
    }
}

}  // namespace tarrowby
