#include "gui/main_window/program.h"

#include "core/roster/collator.h"

namespace tarrowby {

Program::Program(const Services& services)
    : services(services),
      model(services.codec),
      collation_(std::async(std::launch::async, [] { (void)NameCollation::User(); })) {}

Program::~Program() = default;

frmMain& Program::MainWindow() {
    if (!main_) {
        main_ = std::make_unique<frmMain>(model, session, services);
    }
    return *main_;
}

}  // namespace tarrowby
