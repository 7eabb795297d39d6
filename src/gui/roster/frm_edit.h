#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "core/roster/edit_session.h"
#include "gui/document/document_model.h"
#include "gui/platform/services.h"

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tarrowby {

class RosterEditors;

// The roster list: the wrestlers' or the titles' names, sorted, with Add,
// Edit and Remove. It follows the document as it changes. While an editor
// is open, Add, Edit and Remove bring that editor forward instead: one
// record is edited at a time.
class frmEdit : public QDialog {
    Q_OBJECT
  public:
    frmEdit(DocumentModel& model, EditSession& session, Services& services, RosterEditors& editors,
            QWidget* parent = nullptr);

    // Shows the list for wrestlers or titles, rebuilt from the document.
    void OpenFor(RecordKind kind);
    RecordKind Kind() const { return kind_; }

  public slots:
    void Add();
    void Edit();
    void Remove();

  private:
    void Rebuild();
    // Puts the record's entry where the sorted order wants it.
    void Insert(RecordId id, const std::string& name);
    // Where a record of this list's kind stands in the model's sorted order.
    size_t PlaceOf(RecordId id) const;
    // The stored name of the record at a row of the list.
    const std::string& NameAt(size_t row) const;
    // The name of the selected entry; nothing when none is selected.
    std::optional<std::string> SelectedName() const;
    // The first record with that name, as every lookup by name finds it.
    std::optional<Position> FirstNamed(const std::string& name) const;
    // The record's entry leaves the list, and nothing is selected after.
    void TakeOut(RecordId id);
    // The same, leaving the selection of other entries alone.
    void Detach(RecordId id);
    std::optional<int> RowOf(RecordId id) const;
    // The document's name for a record of this list's kind.
    const std::string* NameOf(RecordId id) const;
    // Brings the open editor forward; false when none is open.
    bool EditorInTheWay();
    void EditorClosed(RecordKind kind, std::optional<RecordId> record);
    void Changed(RecordKind kind, RecordId id);

    DocumentModel& model_;
    EditSession& session_;
    Services& services_;
    RosterEditors& editors_;
    RecordKind kind_ = RecordKind::Wrestler;
    std::vector<RecordId> rows_;  // the record of each entry of List1, row by row

    QGroupBox* Frame1_;
    QListWidget* List1_;
    QPushButton* cmdAdd_;
    QPushButton* cmdEdit_;
    QPushButton* cmdRemove_;
    QPushButton* cmdImport_;
    QPushButton* cmdOk_;
};

}  // namespace tarrowby
