#pragma once

#include "core/document/record_kind.h"
#include "gui/roster/frm_titles.h"
#include "gui/roster/frm_wrestler.h"

namespace tarrowby {

// What each roster kind's windows are: the roster list's captions for it,
// whether it offers Import, and the editor of one record. A kind without
// its entry here does not compile: the roster windows ask for it of every
// kind they are opened for.
template <class Record>
struct RosterWindows;

template <>
struct RosterWindows<WrestlerRecord> {
    using Editor = frmWrestler;
    // The roster list's caption and its frame's, and the question of Remove.
    static constexpr const char* kListCaption = "Wrestler Editor";
    static constexpr const char* kListFrame = "Roster";
    static constexpr const char* kRemoveCaption = "Delete Wrestler";
    // Whether the roster list offers Import.
    static constexpr bool kImports = true;
};

template <>
struct RosterWindows<TitleRecord> {
    using Editor = frmTitles;
    static constexpr const char* kListCaption = "Title Editor";
    static constexpr const char* kListFrame = "Titles";
    static constexpr const char* kRemoveCaption = "Delete Title";
    static constexpr bool kImports = false;
};

// The windows of the kind passed by ForKind or ForEachKind.
template <class Kind>
using WindowsOf = RosterWindows<typename Kind::Record>;

}  // namespace tarrowby
