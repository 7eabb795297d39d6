/*
 * Hands the command line to RunProgram and returns its result as the process's exit code.
 */
#include "gui/main_window/application.h"

int main(int argc, char* argv[]) {
    return tarrowby::RunProgram(argc, argv);
}
