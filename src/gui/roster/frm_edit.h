#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "gui/document/document_lists.h"
#include "gui/document/document_model.h"
#include "gui/platform/services.h"
#include "gui/roster/leaving_one_out.h"

class QGroupBox;
class QListView;
class QPushButton;

namespace tarrowby {

class RosterEditors;

// The roster list: the wrestlers' or the titles' names, sorted, with Add,
// Edit and Remove. The list is a view of the document's sorted names (the
// kind's sorted NameListModel), so it follows the document as it changes
// and keeps no names of its own; the record an open editor works on is
// left out of it. Its kind is the edit session's. While an
// editor is open, Add, Edit and Remove bring that editor forward instead:
// one record is edited at a time.
class frmEdit : public QDialog {
    Q_OBJECT
  public:
    frmEdit(DocumentModel& model, DocumentLists& lists, Services& services, RosterEditors& editors,
            QWidget* parent = nullptr);

    // Shows the list for wrestlers or titles.
    void OpenFor(RecordKind kind);

  public slots:
    void Add();
    void Edit();
    void Remove();

  private:
    // The first record with the selected entry's name, as every lookup by
    // name finds it; nothing when no entry is selected.
    std::optional<RecordId> FirstWithSelectedName() const;
    // Nothing is selected, as after the list is rebuilt.
    void SelectNothing();
    // Brings the open editor forward; false when none is open.
    bool EditorInTheWay();
    void EditorClosed(RecordKind kind, std::optional<RecordId> record);

    // The kind it lists, as the edit session says.
    RecordKind Kind() const;

    DocumentModel& model_;
    DocumentLists& lists_;
    Services& services_;
    RosterEditors& editors_;
    LeavingOneOut shown_;  // the sorted names but for the record an editor has

    QGroupBox* frame_;  // captioned with the kind, around the names
    QListView* names_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* remove_;
    QPushButton* import_;  // wrestlers only
    QPushButton* ok_;
};

}  // namespace tarrowby
