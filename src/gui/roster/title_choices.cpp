#include "gui/roster/title_choices.h"

#include <algorithm>

#include "gui/document/document_model.h"

namespace tarrowby {

TitleChoices::TitleChoices(const DocumentModel& model, QObject* parent)
    : QAbstractListModel(parent), model_(model), rows_(Choices()) {
    RosterList* titles = model.SortedList(RecordKind::Title);
    connect(titles, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(titles, &QAbstractItemModel::modelReset, this, [this] {
        rows_ = Choices();
        endResetModel();
    });
    // The model adds, removes and moves one title at a time.
    connect(titles, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int) { Inserted(first); });
    connect(titles, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int) { Removed(first); });
    connect(titles, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int from, int, const QModelIndex&, int before) {
                // Qt counts the row to stand before as it was before the move, which is one too
                // many going down: row 1 moved before row 4 ends at 3.
                Moved(from, before > from ? before - 1 : before);
            });
    connect(&model, &DocumentModel::recordChanged, this, &TitleChoices::Changed);
}

TitleChoices& TitleChoices::Of(DocumentModel& model) {
    // One list serves each document model. It is the model's child, so later calls find it, and it
    // is deleted with the model.
    if (auto* kept = model.findChild<TitleChoices*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *kept;
    }
    return *new TitleChoices(model, &model);
}

bool TitleChoices::IsSingles(int row) const {
    // `row` is a row of the sorted list and must be in range, so kNone must not come here.
    // Positions turns it into the document's own index.
    const size_t at = model_.Sorted(RecordKind::Title).Positions()[static_cast<size_t>(row)];
    return model_.doc().Field(PositionOfIndex(at), &TitleRecord::Singles) == "True";
}

std::vector<int> TitleChoices::Choices() const {
    const SortedOrder& sorted = model_.Sorted(RecordKind::Title);
    const FederationDocument& doc = model_.doc();
    // "None" stands where the order would put a title of that name, after
    // every title named so.
    const size_t nonePlace = sorted.PlaceFor("None", sorted.Size());
    // Which titles are singles titles, read in the document's order, which
    // is the order of their bytes in memory.
    std::vector<bool> singles(sorted.Size());
    for (size_t p = 0; p < singles.size(); ++p) {
        singles[p] = doc.Field(PositionOfIndex(p), &TitleRecord::Singles) == "True";
    }
    std::vector<int> rows;
    // With four titles, rows 0, 2 and 3 singles and None's place 2, this gives 0, None, 2, 3. None
    // goes in even when the title at its place is not offered.
    for (size_t row = 0; row < sorted.Size(); ++row) {
        if (row == nonePlace) {
            rows.push_back(kNone);
        }
        if (singles[sorted.Positions()[row]]) {
            rows.push_back(static_cast<int>(row));
        }
    }
    if (nonePlace >= sorted.Size()) {
        rows.push_back(kNone);
    }
    return rows;
}

size_t TitleChoices::PlaceFor(int row) const {
    // None stands before the sorted title at its place: ranked by twice the
    // sorted row, None by one less than that of the title it precedes.
    const SortedOrder& sorted = model_.Sorted(RecordKind::Title);
    const long nonePlace = static_cast<long>(sorted.PlaceFor("None", sorted.Size()));
    // Doubling leaves a free odd rank between two rows: with None's place 3, None ranks 5, between
    // row 2 at 4 and row 3 at 6.
    auto rank = [nonePlace](int r) { return r == kNone ? 2 * nonePlace - 1 : 2L * r; };
    const long wanted = rank(row);
    size_t place = 0;
    while (place < rows_.size() && rank(rows_[place]) < wanted) {
        ++place;
    }
    return place;
}

std::optional<int> TitleChoices::ChoiceOf(int row) const {
    const auto found = std::find(rows_.begin(), rows_.end(), row);
    if (found == rows_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - rows_.begin());
}

void TitleChoices::Offer(int row) {
    const int place = static_cast<int>(PlaceFor(row));
    beginInsertRows({}, place, place);
    rows_.insert(rows_.begin() + place, row);
    endInsertRows();
}

void TitleChoices::Withdraw(int choice) {
    beginRemoveRows({}, choice, choice);
    rows_.erase(rows_.begin() + choice);
    endRemoveRows();
}

void TitleChoices::Inserted(int row) {
    // The titles after it moved down a row; the choices show the same.
    for (int& r : rows_) {
        if (r != kNone && r >= row) {
            ++r;
        }
    }
    // This has to follow the renumbering, as PlaceFor compares `row` with rows_ in the new
    // numbering.
    if (IsSingles(row)) {
        Offer(row);
    }
}

void TitleChoices::Removed(int row) {
    // Withdrawn first, while `row` still means the removed title; once renumbered, the title after
    // it would have that row.
    if (const std::optional<int> choice = ChoiceOf(row)) {
        Withdraw(*choice);
    }
    for (int& r : rows_) {
        if (r != kNone && r > row) {
            --r;
        }
    }
}

void TitleChoices::Moved(int from, int to) {
    const std::optional<int> choice = ChoiceOf(from);
    if (choice) {
        Withdraw(*choice);
    }
    // The titles between its old row and its new one shift by one.
    for (int& r : rows_) {
        if (r == kNone) {
            continue;
        }
        // Moving from 1 to 3, rows 2 and 3 become 1 and 2; moving from 3 to 1, rows 1 and 2 become
        // 2 and 3. The moved title itself was withdrawn above, so it is not shifted here.
        if (from < to && r > from && r <= to) {
            --r;
        } else if (to < from && r >= to && r < from) {
            ++r;
        }
    }
    if (choice) {
        Offer(to);
    }
}

void TitleChoices::Changed(RecordKind kind, RecordId id, FieldMask fields) {
    if (kind != RecordKind::Title) {
        return;
    }
    const std::optional<Position> at = model_.PositionOf(kind, id);
    if (!at) {
        return;
    }
    const int row = model_.SortedList(kind)->RowOf(*at);
    std::optional<int> choice = ChoiceOf(row);
    // A title that becomes a singles title is inserted with its present name, so nothing more is
    // told. One that stops being so is withdrawn, and clearing `choice` keeps the name check below
    // from using its old place.
    if (fields & FieldBit(&TitleRecord::Singles)) {
        if (choice && !IsSingles(row)) {
            Withdraw(*choice);
            choice.reset();
        } else if (!choice && IsSingles(row)) {
            Offer(row);
            return;
        }
    }
    if (choice && (fields & FieldBit(&TitleRecord::Title))) {
        emit dataChanged(index(*choice), index(*choice));  // its new name
    }
}

int TitleChoices::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant TitleChoices::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const int row = rows_[static_cast<size_t>(index.row())];
    // None is no record of the document: it answers with its text alone and gives nothing for
    // other roles, while a title's row is passed on to the sorted list.
    if (row == kNone) {
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(QStringLiteral("None"))
                                                               : QVariant();
    }
    RosterList* titles = model_.SortedList(RecordKind::Title);
    return titles->data(titles->index(row), role);
}

QModelIndexList TitleChoices::match(const QModelIndex& start, int role, const QVariant& value,
                                    int hits, Qt::MatchFlags flags) const {
    if (start != index(0) || hits != 1 || (role != Qt::DisplayRole && role != Qt::EditRole) ||
        flags != (Qt::MatchExactly | Qt::MatchCaseSensitive) ||
        value.typeId() != QMetaType::QString) {
        return QAbstractListModel::match(start, role, value, hits, flags);
    }
    const std::optional<std::string> name = model_.Codec().ToStored(value.toString());
    if (!name) {
        return {};  // no title holds a character the file cannot
    }
    const SortedOrder& sorted = model_.Sorted(RecordKind::Title);
    const FederationDocument& doc = model_.doc();
    // The titles that sort with the name lie between where a first and a
    // last record of that name would go.
    std::optional<int> found;
    const size_t last = sorted.PlaceFor(*name, sorted.Size());
    for (size_t row = sorted.PlaceFor(*name, 0); row < last && !found; ++row) {
        if (doc.Field(PositionOfIndex(sorted.Positions()[row]), &TitleRecord::Title) == *name) {
            found = ChoiceOf(static_cast<int>(row));
        }
    }
    if (*name == "None") {
        const std::optional<int> none = ChoiceOf(kNone);
        if (none && (!found || *none < *found)) {
            found = none;
        }
    }
    return found ? QModelIndexList{index(*found)} : QModelIndexList{};
}

}  // namespace tarrowby
