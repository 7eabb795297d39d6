#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gui/main_window/frm_main.h"

namespace tarrowby {

// The program's parts, wired in one place: the services it is given, the
// run's one document model (which owns the document), the lists the windows
// show of it (the names of each roster kind in both orders and the title
// choices, following the model's notices), the edit session the roster
// windows share, and the main window over them. The program passes the
// real services; tests, tools and benchmarks pass their own.
class Program {
  public:
    explicit Program(const Services& services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The main window, made the first time it is asked for (a test of one
    // editor needs none); it goes before the model it shows.
    frmMain& MainWindow();

    // The program's start, once its window may show: the main window is
    // shown, the saves stopped half way are offered to be finished, then
    // `file` (named on the command line) is opened.
    void Start(const std::optional<std::string>& file);

    Services services;
    DocumentModel model;
    DocumentLists lists;
    EditSession session;

  private:
    std::unique_ptr<frmMain> main_;
};

}  // namespace tarrowby
