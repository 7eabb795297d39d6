#pragma once

#include <QAbstractListModel>
#include <cstddef>

#include "core/document/federation_document.h"

namespace tarrowby {

class DocumentModel;
enum class RecordKind;

// What the program's lists give beside the name they show.
enum RosterRole {
    RecordIdRole = Qt::UserRole + 1,  // the record's identity (qulonglong)
    PositionRole,                     // its table position, from 1 (int)
};

// One table of the document as a Qt list of names: in the order of every
// sorted list, or in table order. It keeps no names of its own: a name
// becomes display text only when a row is shown. The document model tells
// it of every change as it makes it, so a change moves only the rows it
// touches.
class RosterList : public QAbstractListModel {
    Q_OBJECT
  public:
    enum class Order { Sorted, Table };

    RosterList(const DocumentModel& model, RecordKind kind, Order order, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The row of the record at table position p.
    int RowOf(Position p) const;

  private:
    // The document model begins and ends each change of the rows.
    friend class DocumentModel;

    // The index (from 0) in table order of a row's record.
    size_t IndexAt(int row) const;

    const DocumentModel& model_;
    RecordKind kind_;
    Order order_;
};

}  // namespace tarrowby
