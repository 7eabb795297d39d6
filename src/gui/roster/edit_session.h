#pragma once

#include <optional>
#include <string>

#include "core/document/records.h"

namespace tarrowby {

// Which record the roster editors work on, in the names and values the
// program's window table gives it; shared by the roster windows for the
// whole run. Only RosterEditors::Open writes it, as it opens an editor; the
// program itself passes the kind and the record as typed values, and reads
// nothing back from here. The edited record is named by its identity, which
// stays good while other records are added or removed, never by a position
// that could shift.
struct EditSession {
    std::string RosterKind;  // "Wrestlers" or "Titles"
    std::string EditMode;    // "new" or "edit"
    std::optional<RecordId> WrestlerEditIndex;
    std::optional<RecordId> TitleEditIndex;
};

// How the session names each kind of record, and where it keeps the one
// being edited.
template <class Record>
struct SessionSlot;

template <>
struct SessionSlot<WrestlerRecord> {
    static constexpr const char* kKind = "Wrestlers";
    static constexpr std::optional<RecordId> EditSession::*kRecord =
        &EditSession::WrestlerEditIndex;
};

template <>
struct SessionSlot<TitleRecord> {
    static constexpr const char* kKind = "Titles";
    static constexpr std::optional<RecordId> EditSession::*kRecord = &EditSession::TitleEditIndex;
};

}  // namespace tarrowby
