#include "gui/main_window/program.h"

namespace tarrowby {

Program::Program(const Services& services) : services(services), model(services.codec) {}

Program::~Program() = default;

frmMain& Program::MainWindow() {
    if (!main_) {
        main_ = std::make_unique<frmMain>(model, session, services);
    }
    return *main_;
}

void Program::Start(const std::optional<std::string>& file) {
    frmMain& window = MainWindow();
    window.show();
    window.FinishUnfinishedSaves(file.value_or(std::string()));
    if (file) {
        window.OpenFile(*file);  // over the shown window, as Open does
    }
}

}  // namespace tarrowby
