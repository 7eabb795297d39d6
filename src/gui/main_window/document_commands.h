#pragma once

#include <QObject>

#include "core/document/federation_document.h"
#include "gui/platform/services.h"

class QWidget;

namespace tarrowby {

// New, Open, Save and the question before the document is discarded. No
// command ever drops unsaved changes without the user agreeing.
class DocumentCommands : public QObject {
    Q_OBJECT
  public:
    DocumentCommands(FederationDocument& doc, Services& services, QWidget* window);

    // Each returns whether it went through.
    bool New();
    bool Open();
    bool Save();

    // Asks "Do you want to save changes?" when the document is modified: Yes
    // saves (and fails when the save does not happen), No goes on, Cancel
    // stops. True when the document may be discarded.
    bool MayDiscard();

  signals:
    // The document is about to be replaced: windows working on it close.
    void replacing();
    // The document, its path or its modified flag changed.
    void changed();

  private:
    bool SaveTo(const QString& path);

    FederationDocument& doc_;
    Services& services_;
    QWidget* window_;
};

}  // namespace tarrowby
