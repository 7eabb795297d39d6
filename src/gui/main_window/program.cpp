#include "gui/main_window/program.h"

#include "gui/main_window/command_line.h"

namespace tarrowby {

Program::Program(const Services& services)
    : services(services), lists(model, this->services.codec) {}

Program::~Program() = default;

frmMain& Program::MainWindow() {
    if (!main_) {
        main_ = std::make_unique<frmMain>(model, lists, session, services);
    }
    return *main_;
}

void Program::Start(const std::optional<std::string>& file) {
    frmMain& window = MainWindow();
    window.show();
    // A federation about to be opened offers its own as it opens; a move
    // list's is offered here with the rest.
    window.FinishUnfinishedSaves(file && !IsMoveListName(*file) ? *file : std::string());
    if (file) {
        window.OpenNamed(*file);  // over the shown window, as Open does
    }
}

}  // namespace tarrowby
