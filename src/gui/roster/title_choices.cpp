#include "gui/roster/title_choices.h"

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
    connect(titles, &QAbstractItemModel::rowsInserted, this, &TitleChoices::Follow);
    connect(titles, &QAbstractItemModel::rowsRemoved, this, &TitleChoices::Follow);
    connect(titles, &QAbstractItemModel::rowsMoved, this, &TitleChoices::Follow);
    connect(titles, &QAbstractItemModel::dataChanged, this, &TitleChoices::Follow);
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
        singles[p] = doc.Field(static_cast<Position>(p + 1), &TitleRecord::Singles) == "True";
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

void TitleChoices::Follow() {
    std::vector<int> now = Choices();
    // The rows alike at the start and at the end stay; what differs between
    // them is the change.
    size_t head = 0;
    while (head < rows_.size() && head < now.size() && rows_[head] == now[head]) {
        ++head;
    }
    size_t tail = 0;
    while (tail < rows_.size() - head && tail < now.size() - head &&
           rows_[rows_.size() - 1 - tail] == now[now.size() - 1 - tail]) {
        ++tail;
    }
    const int oldSpan = static_cast<int>(rows_.size() - head - tail);
    const int newSpan = static_cast<int>(now.size() - head - tail);
    const int first = static_cast<int>(head);
    if (oldSpan > 0) {
        beginRemoveRows({}, first, first + oldSpan - 1);
        rows_.erase(rows_.begin() + first, rows_.begin() + first + oldSpan);
        endRemoveRows();
    }
    if (newSpan > 0) {
        beginInsertRows({}, first, first + newSpan - 1);
        rows_.insert(rows_.begin() + first, now.begin() + first, now.begin() + first + newSpan);
        endInsertRows();
    }
    // Rows whose titles changed in place (a renamed title that stays where
    // it was) show their text anew.
    if (oldSpan == 0 && newSpan == 0 && !rows_.empty()) {
        emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1));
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
    if (row == kNone) {
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(QStringLiteral("None"))
                                                               : QVariant();
    }
    RosterList* titles = model_.SortedList(RecordKind::Title);
    return titles->data(titles->index(row), role);
}

}  // namespace tarrowby
