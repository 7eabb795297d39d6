#pragma once

#include <QAbstractProxyModel>
#include <optional>

#include "core/document/records.h"

namespace tarrowby {

// A flat list of records (a NameListModel) with one record left out: the one
// an open editor works on. Rows map to the source by one offset around the
// record left out, so every change of the source reaches the view as the
// same small change (a filter proxy would map all its rows again).
class LeavingOneOut : public QAbstractProxyModel {
    Q_OBJECT
  public:
    explicit LeavingOneOut(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    // The record to leave out (by RecordIdRole); nothing to show them all.
    void SetLeftOut(std::optional<RecordId> id);

    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;

  private:
    // A source row as this list numbers it (not the row left out).
    int ShownRow(int sourceRow) const { return sourceRow - (hole_ >= 0 && hole_ < sourceRow); }
    // Where the record left out is in the source now; -1 when it is not.
    int FindHole() const;

    void SourceAboutToInsert(int first, int last);
    void SourceInserted(int first, int last);
    void SourceAboutToRemove(int first, int last);
    void SourceRemoved(int first, int last);
    void SourceAboutToMove(int first, int last, int destination);
    void SourceMoved();
    void SourceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                       const QList<int>& roles);

    std::optional<RecordId> leftOut_;
    int hole_ = -1;  // the source row left out, -1 when none
    // Across a source change, what it will do here.
    bool emitted_ = false;
    int holeAfter_ = -1;
};

}  // namespace tarrowby
