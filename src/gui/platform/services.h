#pragma once

#include "core/platform/program_folder.h"
#include "core/platform/random_source.h"
#include "gui/platform/file_dialogs.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/text_codec.h"

namespace tarrowby {

// The outside world as the windows see it. The program passes the real
// services; tests pass scripted ones.
struct Services {
    MessageBoxes& messages;
    FileDialogs& dialogs;
    ProgramFolder& folder;
    RandomSource& random;
    TextCodec& codec;
};

}  // namespace tarrowby
