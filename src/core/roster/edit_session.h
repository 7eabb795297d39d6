#pragma once

#include <optional>
#include <string>

#include "core/document/records.h"

namespace tarrowby {

// Which record the roster editors work on; shared by the roster list window
// and the wrestler and title editors for the whole run. The roster list
// sets it before it opens an editor, and the editor reads it as it opens.
// The edited record is named by its identity, which stays good while other
// records are added or removed, never by a position that could shift.
struct EditSession {
    std::string RosterKind;  // "Wrestlers" or "Titles"
    std::string EditMode;    // "new" or "edit"
    std::optional<RecordId> WrestlerEditIndex;
    std::optional<RecordId> TitleEditIndex;
};

}  // namespace tarrowby
