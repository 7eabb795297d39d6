#pragma once

#include <QAbstractListModel>
#include <optional>
#include <vector>

#include "core/document/records.h"
#include "gui/document/record_kinds.h"

namespace tarrowby {

class DocumentModel;

// The titles a wrestler can hold, as the wrestler editor's title box lists
// them: every singles title (Singles exactly "True") in the order of every
// sorted list, and "None" among them where that order puts it. A view of
// the document model's sorted titles, which it follows change by change:
// a title added, removed or moved by its rename is one row of the sorted
// titles; which of them are singles titles, and whose name changed, the
// model's recordChanged says. Nothing else concerns it.
class TitleChoices : public QAbstractListModel {
    Q_OBJECT
  public:
    TitleChoices(const DocumentModel& model, QObject* parent);

    // The document model's own list, made the first time it is asked for
    // and kept with the model, following it from then on: every wrestler
    // editor shows it, so none has to pick the singles titles out of all
    // the titles again as it opens.
    static TitleChoices& Of(DocumentModel& model);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A combo box's search for the choice of exactly a stored title's name
    // (the first one): found through the sorted order among the few titles
    // that sort with the name, not by reading every title. Any other search
    // reads the rows, as every model's does.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override;

  private:
    static constexpr int kNone = -1;

    // The rows of the sorted titles this list shows, in order, with kNone
    // where None goes.
    std::vector<int> Choices() const;
    // Where `row` (a sorted title's, or kNone) stands among the choices.
    size_t PlaceFor(int row) const;
    // The choice showing sorted title `row`, if any.
    std::optional<int> ChoiceOf(int row) const;
    // Adds or takes out the choice of sorted title `row`.
    void Offer(int row);
    void Withdraw(int choice);
    bool IsSingles(int row) const;

    void Inserted(int row);
    void Removed(int row);
    void Moved(int from, int to);
    void Changed(RecordKind kind, RecordId id, FieldMask fields);

    const DocumentModel& model_;
    std::vector<int> rows_;
};

}  // namespace tarrowby
