#pragma once

#include <QAbstractListModel>
#include <optional>
#include <vector>

#include "gui/document/name_list_model.h"

namespace tarrowby {

// The titles a wrestler can hold, as the wrestler editor's title box lists
// them: every singles title (Singles exactly "True") in the order of every
// sorted list, and "None" among them where that order puts it. One list
// shared by every wrestler editor, made with the other lists of the
// document (DocumentLists), so no editor picks the singles titles out of
// all the titles again as it opens. A view of the sorted titles (`titles`,
// the titles' sorted NameListModel), whose rows it follows, several at a
// time as well as one: a title added, removed or moved by its rename. What
// the rows cannot say, which titles are singles titles, it reads from the
// source, and follows the source's changes of a title's Singles field;
// nothing else concerns it. It is made after `titles`, so the rows have
// followed a change when the source's notice of it comes here.
class TitleChoices : public QAbstractListModel {
    Q_OBJECT
  public:
    TitleChoices(const RecordSource& source, const NameListModel& titles, const TextCodec& codec,
                 QObject* parent);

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
    // where None goes: made afresh, and as this list keeps them.
    std::vector<int> Choices() const;
    const std::vector<int>& Rows() const;
    // Where None goes among the sorted titles.
    size_t NonePlace() const;
    // Where `row` (a sorted title's, or kNone) stands among the choices.
    size_t PlaceFor(int row) const;
    // The choice showing sorted title `row`, if any.
    std::optional<int> ChoiceOf(int row) const;
    // Adds or takes out the choice of sorted title `row`.
    void Offer(int row);
    void Withdraw(int choice);
    bool IsSingles(int row) const;

    void Inserted(int first, int last);
    void Removed(int first, int last);
    void Moved(int from, int to);
    void Renamed(int first, int last);
    void Changed(RecordKind kind, RecordId id, FieldMask fields);

    const RecordSource& source_;
    const NameListModel& titles_;
    const TextCodec& codec_;
    // The choices, made when first asked for (when the first wrestler
    // editor shows them) and again after each reset: until then a change of
    // the titles costs nothing here, and New or Open no choices.
    mutable std::optional<std::vector<int>> rows_;
};

}  // namespace tarrowby
