#pragma once

#include <QObject>

#include "core/platform/unfinished_save.h"
#include "gui/document/document_model.h"
#include "gui/platform/services.h"

class QWidget;

namespace tarrowby {

// New, Open, Save and the question before the document is discarded. No
// command ever drops unsaved changes without the user agreeing.
class DocumentCommands : public QObject {
    Q_OBJECT
  public:
    DocumentCommands(DocumentModel& model, Services& services, QWidget* window);

    // Each returns whether it went through.
    bool New();
    bool Open();
    // Open without the dialog: the file named on the command line or
    // dropped on the window.
    bool OpenFile(const std::string& path);
    // Writes the document to its file, or through the save dialog when it
    // has none. Asks before replacing a file that another program changed
    // since it was read or written, and offers the dialog when the file
    // cannot be written.
    bool Save();

    // Asks "Do you want to save changes?" when the document is modified: Yes
    // saves (and fails when the save does not happen), No goes on, Cancel
    // stops. True when the document may be discarded.
    bool MayDiscard();

    // At start-up: offers to finish each save that was stopped while it
    // wrote a file in place (see unfinished_save.h), but that of the file
    // `opening`, which opening it offers.
    void FinishUnfinishedSaves(const std::string& opening = {});

  private:
    // Reads the file into the document, or says why it could not. First
    // settles what a killed save of the file left (see SettleKilledSaves).
    bool Load(const std::string& path);
    // Before a file is opened: a temporary file a killed save left beside
    // it is removed, or offered back when it is whole and newer than the
    // file; a save stopped while it wrote the file in place is offered to
    // be finished. False when the file is not to be opened (the user left
    // it as such a save left it).
    bool SettleKilledSaves(const std::string& path);
    // Asks whether to finish the save, and finishes it on Yes; true when
    // the file now holds what the save was writing.
    bool OfferToFinish(const UnfinishedSave& save, bool opening);
    // The save dialog, then a save to the name chosen. For a document with
    // a file it starts beside that file (see StartBeside).
    bool SaveElsewhere();
    // Saves to `path`, saying why when the save failed or may not last.
    Status SaveTo(const std::string& path);

    DocumentModel& model_;
    Services& services_;
    QWidget* window_;
};

}  // namespace tarrowby
