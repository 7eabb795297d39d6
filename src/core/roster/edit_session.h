#pragma once

#include <optional>
#include <string>

#include "core/document/federation_document.h"

namespace tarrowby {

// Which record the roster editors work on; shared by the roster list window
// and the wrestler and title editors for the whole run.
struct EditSession {
    std::string RosterKind;  // "Wrestlers" or "Titles"
    std::string EditMode;    // "new" or "edit"
    std::optional<Position> WrestlerEditIndex;
    std::optional<Position> TitleEditIndex;
};

}  // namespace tarrowby
