#include "gui/document/document_lists.h"

namespace tarrowby {

DocumentLists::DocumentLists(const RecordSource& source, const TextCodec& codec, QObject* parent)
    : QObject(parent) {
    ForEachKind([&](auto kind) {
        KindLists& lists = kinds_.at(static_cast<size_t>(kind.kKind));
        lists.sorted =
            new NameListModel(source, kind.kKind, NameListModel::Order::Sorted, codec, this);
        lists.table =
            new NameListModel(source, kind.kKind, NameListModel::Order::Table, codec, this);
    });
    // After the sorted titles, whose rows it follows.
    titles_ = new TitleChoices(source, Sorted(RecordKind::Title), codec, this);
}

}  // namespace tarrowby
