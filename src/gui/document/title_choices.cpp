#include "gui/document/title_choices.h"

#include <algorithm>

namespace tarrowby {

TitleChoices::TitleChoices(const RecordSource& source, const NameListModel& titles,
                           const TextCodec& codec, QObject* parent)
    : QAbstractListModel(parent), source_(source), titles_(titles), codec_(codec) {
    connect(&titles, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&titles, &QAbstractItemModel::modelReset, this, [this] {
        rows_.reset();
        endResetModel();
    });
    connect(&titles, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { Inserted(first, last); });
    connect(&titles, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { Removed(first, last); });
    connect(&titles, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int before) {
                if (first != last) {  // the sorted titles move one row at a time
                    beginResetModel();
                    rows_.reset();
                    endResetModel();
                    return;
                }
                Moved(first, before > first ? before - 1 : before);
            });
    connect(&titles, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                Renamed(topLeft.row(), bottomRight.row());
            });
    connect(&source, &RecordSource::recordChanged, this, &TitleChoices::Changed);
}

const std::vector<int>& TitleChoices::Rows() const {
    if (!rows_) {
        rows_ = Choices();
    }
    return *rows_;
}

bool TitleChoices::IsSingles(int row) const {
    return source_.FieldAt(RecordKind::Title, titles_.PositionAt(row),
                           FieldIndex(&TitleRecord::Singles)) == "True";
}

size_t TitleChoices::NonePlace() const {
    const SortedOrder& sorted = titles_.KeptOrder();
    return sorted.PlaceFor("None", sorted.Size());
}

std::vector<int> TitleChoices::Choices() const {
    const SortedOrder& sorted = titles_.KeptOrder();
    // "None" stands where the order would put a title of that name, after
    // every title named so.
    const size_t nonePlace = NonePlace();
    // Which titles are singles titles, read in the document's order, which
    // is the order of their bytes in memory.
    std::vector<bool> singles(sorted.Size());
    for (size_t p = 0; p < singles.size(); ++p) {
        singles[p] = source_.FieldAt(RecordKind::Title, PositionOfIndex(p),
                                     FieldIndex(&TitleRecord::Singles)) == "True";
    }
    std::vector<int> rows;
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
    const long nonePlace = static_cast<long>(NonePlace());
    auto rank = [nonePlace](int r) { return r == kNone ? 2 * nonePlace - 1 : 2L * r; };
    const long wanted = rank(row);
    size_t place = 0;
    const std::vector<int>& rows = Rows();
    while (place < rows.size() && rank(rows[place]) < wanted) {
        ++place;
    }
    return place;
}

std::optional<int> TitleChoices::ChoiceOf(int row) const {
    const std::vector<int>& rows = Rows();
    const auto found = std::find(rows.begin(), rows.end(), row);
    if (found == rows.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - rows.begin());
}

void TitleChoices::Offer(int row) {
    const int place = static_cast<int>(PlaceFor(row));
    beginInsertRows({}, place, place);
    rows_->insert(rows_->begin() + place, row);
    endInsertRows();
}

void TitleChoices::Withdraw(int choice) {
    beginRemoveRows({}, choice, choice);
    rows_->erase(rows_->begin() + choice);
    endRemoveRows();
}

void TitleChoices::Inserted(int first, int last) {
    if (!rows_) {
        return;  // no one has seen the choices yet
    }
    // The titles after them moved down as many rows; the choices show the
    // same.
    const int count = last - first + 1;
    for (int& r : *rows_) {
        if (r != kNone && r >= first) {
            r += count;
        }
    }
    for (int row = first; row <= last; ++row) {
        if (IsSingles(row)) {
            Offer(row);
        }
    }
}

void TitleChoices::Removed(int first, int last) {
    if (!rows_) {
        return;
    }
    for (int row = last; row >= first; --row) {
        if (const std::optional<int> choice = ChoiceOf(row)) {
            Withdraw(*choice);
        }
    }
    const int count = last - first + 1;
    for (int& r : *rows_) {
        if (r != kNone && r > last) {
            r -= count;
        }
    }
}

void TitleChoices::Moved(int from, int to) {
    if (!rows_) {
        return;
    }
    const std::optional<int> choice = ChoiceOf(from);
    if (choice) {
        Withdraw(*choice);
    }
    // The titles between its old row and its new one shift by one.
    for (int& r : *rows_) {
        if (r == kNone) {
            continue;
        }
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

void TitleChoices::Renamed(int first, int last) {
    if (!rows_) {
        return;
    }
    for (int row = first; row <= last; ++row) {
        if (const std::optional<int> choice = ChoiceOf(row)) {
            emit dataChanged(index(*choice), index(*choice));  // its new name
        }
    }
}

void TitleChoices::Changed(RecordKind kind, RecordId id, FieldMask fields) {
    if (kind != RecordKind::Title || !(fields & FieldBit(&TitleRecord::Singles)) || !rows_) {
        return;
    }
    const std::optional<Position> at = source_.PositionOf(kind, id);
    if (!at) {
        return;
    }
    const int row = titles_.RowOf(*at);
    const std::optional<int> choice = ChoiceOf(row);
    if (choice && !IsSingles(row)) {
        Withdraw(*choice);
    } else if (!choice && IsSingles(row)) {
        Offer(row);
    }
}

int TitleChoices::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Rows().size());
}

QVariant TitleChoices::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const int row = Rows()[static_cast<size_t>(index.row())];
    if (row == kNone) {
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(QStringLiteral("None"))
                                                               : QVariant();
    }
    return titles_.data(titles_.index(row), role);
}

QModelIndexList TitleChoices::match(const QModelIndex& start, int role, const QVariant& value,
                                    int hits, Qt::MatchFlags flags) const {
    if (start != index(0) || hits != 1 || (role != Qt::DisplayRole && role != Qt::EditRole) ||
        flags != (Qt::MatchExactly | Qt::MatchCaseSensitive) ||
        value.typeId() != QMetaType::QString) {
        return QAbstractListModel::match(start, role, value, hits, flags);
    }
    const std::optional<std::string> name = codec_.ToStored(value.toString());
    if (!name) {
        return {};  // no title holds a character the file cannot
    }
    const SortedOrder& sorted = titles_.KeptOrder();
    // The titles that sort with the name lie between where a first and a
    // last record of that name would go.
    std::optional<int> found;
    const size_t last = sorted.PlaceFor(*name, sorted.Size());
    for (size_t row = sorted.PlaceFor(*name, 0); row < last && !found; ++row) {
        if (source_.NameAt(RecordKind::Title, PositionOfIndex(sorted.Positions()[row])) == *name) {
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
