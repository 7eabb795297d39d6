#include "gui/main_window/program.h"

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

}  // namespace tarrowby
