#pragma once

#include "gui/roster/field_form.h"
#include "gui/roster/record_editor.h"

class QPushButton;

namespace tarrowby {

// The federation options: name, initials, owner, web page, the four report
// options and the report's colours, of the current federation (the last
// record). Ok stores what the user changed into that same record.
class frmFedOptions : public RecordEditor {
    Q_OBJECT
  public:
    frmFedOptions(DocumentModel& model, DocumentLists& lists, Services& services,
                  QWidget* parent = nullptr);

  protected:
    QStringList Shown() const override { return form_.Shown(); }
    std::optional<Status> Store() override;

  private:
    // Without a federation record the controls stay empty, and so does
    // what the user leaves untouched.
    FederationRecord opened_{"", "", "", "", "0", "0", "0", "0", "", ""};
    FieldForm<FederationRecord> form_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tarrowby
