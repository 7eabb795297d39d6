#pragma once

#include <QObject>
#include <array>

#include "gui/document/name_list_model.h"
#include "gui/document/title_choices.h"

namespace tarrowby {

// The Qt lists the windows show of the document, made once with the model
// (by the composition, Program) and shared by every window: each roster
// kind's names in sorted and in table order, and the wrestler editor's
// title choices. Each is an adapter over the source's notices; each is a
// child of this object, so every list the program keeps is found here.
class DocumentLists : public QObject {
    Q_OBJECT
  public:
    DocumentLists(const RecordSource& source, const TextCodec& codec, QObject* parent = nullptr);

    NameListModel& Sorted(RecordKind kind) const { return *ListsOf(kind).sorted; }
    NameListModel& Table(RecordKind kind) const { return *ListsOf(kind).table; }
    TitleChoices& Titles() const { return *titles_; }

  private:
    struct KindLists {
        NameListModel* sorted = nullptr;
        NameListModel* table = nullptr;
    };
    // A kind's lists; every kind has them (checked, never out of range).
    const KindLists& ListsOf(RecordKind kind) const { return kinds_.at(static_cast<size_t>(kind)); }

    std::array<KindLists, kRecordKinds> kinds_;
    TitleChoices* titles_;
};

}  // namespace tarrowby
