#pragma once

#include <optional>

#include "gui/roster/field_form.h"
#include "gui/roster/record_editor.h"

class QPushButton;

namespace tarrowby {

// The title editor: a title's name and kind (singles or team). Opened on a
// new title or on the record with identity `record`.
class frmTitles : public RecordEditor {
    Q_OBJECT
  public:
    frmTitles(DocumentModel& model, DocumentLists& lists, Services& services,
              std::optional<RecordId> record, QWidget* parent = nullptr);

  protected:
    QStringList Shown() const override { return form_.Shown(); }
    std::optional<Status> Store() override;

  private:
    // A new title starts with no name and neither kind chosen.
    TitleRecord opened_{"", "False", "False"};
    FieldForm<TitleRecord> form_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tarrowby
