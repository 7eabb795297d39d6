#pragma once

#include <QAbstractListModel>
#include <optional>

#include "core/names/sorted_order.h"
#include "gui/document/document_model.h"
#include "gui/platform/text_codec.h"

namespace tarrowby {

// What the program's lists give beside the name they show.
enum RosterRole {
    RecordIdRole = Qt::UserRole + 1,  // the record's identity (qulonglong)
    PositionRole,                     // its table position, from 1 (int)
};

// One roster kind's names as a Qt item model: in the order of every sorted
// list, or in table order. An adapter over a RecordSource's notices, of
// its own kind only; it keeps no names: a name becomes display text only
// when a row is shown. In table order its rows are the table's and a
// notice of several records is one change of as many rows. In sorted order
// it keeps the table's sorted order (positions only, as records come, go
// and are renamed, never sorting again but when the document is replaced),
// so records added or removed at once come and go one row at a time, each
// where it sorts, and a rename moves its row; a change of any other field
// is no change of the list.
class NameListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    enum class Order { Sorted, Table };

    NameListModel(const RecordSource& source, RecordKind kind, Order order, const TextCodec& codec,
                  QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The row of the record at table position p.
    int RowOf(Position p) const;
    // The table position (from 1) of the record at `row`.
    Position PositionAt(int row) const;
    // The sorted order this list keeps (empty for a list in table order).
    const SortedOrder& KeptOrder() const { return sorted_; }

  private:
    void AboutToAdd(RecordKind kind, int first, int last);
    void Added(RecordKind kind, int first, int last);
    void AboutToRemove(RecordKind kind, int first, int last);
    void Removed(RecordKind kind, int first, int last);
    void Changed(RecordKind kind, RecordId id, FieldMask fields);
    void Replaced();

    const RecordSource& source_;
    RecordKind kind_;
    Order order_;
    const TextCodec& codec_;
    size_t nameField_;  // the index of the kind's name field, and its bit
    FieldMask nameBit_;
    SortedOrder sorted_;
};

}  // namespace tarrowby
