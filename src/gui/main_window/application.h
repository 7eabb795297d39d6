#pragma once

class QApplication;

namespace tarrowby {

// Builds the program's one document model, edit session and services, shows the
// main window and runs until it closes.
int RunApplication(QApplication& app);

}  // namespace tarrowby
