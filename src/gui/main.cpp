#include <QApplication>

#include "gui/main_window/application.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return tarrowby::RunApplication(app);
}
