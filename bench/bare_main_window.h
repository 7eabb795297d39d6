#pragma once

// The floor of the main window: a bare QMainWindow with the same menus,
// items and shortcuts as the program's, and the same controls (a captioned
// frame around a list of the eight commands and a button). Code of the
// benchmarks' own, with nothing of the program's in it.
#include <QMainWindow>

namespace tarrowby::bench {

class BareMainWindow : public QMainWindow {
  public:
    BareMainWindow();

    // File > Save's item (Ctrl+S).
    QAction* save = nullptr;
};

}  // namespace tarrowby::bench
