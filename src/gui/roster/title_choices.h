#pragma once

#include <QAbstractListModel>
#include <vector>

namespace tarrowby {

class DocumentModel;

// The titles a wrestler can hold, as the wrestler editor's title box lists
// them: every singles title (Singles exactly "True") in the order of every
// sorted list, and "None" among them where that order puts it. A view of
// the document model's sorted titles, which it follows.
class TitleChoices : public QAbstractListModel {
    Q_OBJECT
  public:
    TitleChoices(const DocumentModel& model, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    static constexpr int kNone = -1;

    // The rows of the sorted titles this list shows, in order, with kNone
    // where None goes.
    std::vector<int> Choices() const;
    // Brings the rows to what the titles are now, with the least change a
    // view sees (a title's change is one row in, out or moved).
    void Follow();

    const DocumentModel& model_;
    std::vector<int> rows_;
};

}  // namespace tarrowby
