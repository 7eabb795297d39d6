#pragma once

namespace tarrowby {

// The program: reads its command line (a federation file to open, or
// --help or --version, which print and end before any window is needed),
// builds the run's one document model, edit session and services, shows
// the main window and runs until it closes. Gives the exit code.
int RunProgram(int argc, char* argv[]);

}  // namespace tarrowby
