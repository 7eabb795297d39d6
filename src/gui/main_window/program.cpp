/*
 * Makes the main window on first request, over the model, session and services that Program holds.
 */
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

}  // namespace tarrowby
