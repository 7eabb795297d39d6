#pragma once

#include <optional>
#include <string>

#include "core/document/records.h"

namespace tarrowby {

// Which kind of record the roster windows work on and which record the
// open editor edits, in the names and values the program's window table
// gives them; shared by the roster windows for the whole run. The roster
// list reads its kind from here, and the editors' keeper reads which record
// its open editor edits; only that keeper (RosterEditors) writes it. The
// edited record is named by its identity, which stays good while other
// records are added or removed, never by a position that could shift. Each
// roster kind's descriptor (KindOf) names its kind and its slot here.
struct EditSession {
    std::string RosterKind;  // "Wrestlers" or "Titles"
    std::string EditMode;    // "new" or "edit"
    std::optional<RecordId> WrestlerEditIndex;
    std::optional<RecordId> TitleEditIndex;
};

}  // namespace tarrowby
