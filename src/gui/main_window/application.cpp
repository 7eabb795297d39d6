#include "gui/main_window/application.h"

#include <QApplication>

#include "gui/main_window/frm_main.h"
#include "gui/platform/accessibility.h"

namespace tarrowby {

int RunApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Tarrowby"));
    InstallAccessibility();

    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    ExecutableFolder folder;
    SystemRandomSource random;
    Cp1252Codec codec;
    Services services{messages, dialogs, folder, random, codec};

    // The run's one document, owned by its model, and the edit session.
    DocumentModel model(codec);
    EditSession session;

    frmMain window(model, session, services);
    window.show();
    return app.exec();
}

}  // namespace tarrowby
