#pragma once

#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "platform/program_folder.h"
#include "platform/random_source.h"
#include "platform/text_codec.h"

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
