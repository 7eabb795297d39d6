#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/document/records.h"

namespace tarrowby {

class frmTitles;
class frmWrestler;

// The kinds of record the roster windows list and edit.
enum class RecordKind { Wrestler, Title };
inline constexpr size_t kRecordKinds = 2;

// Which fields of a record changed: bit i for the field at index i of the
// record's field list (FieldsOf).
using FieldMask = std::uint64_t;

template <class Record>
constexpr FieldMask FieldBit(std::string Record::*member) {
    return FieldMask{1} << FieldIndex(member);
}

// Every field of a record that differs between `before` and `after`.
template <class Record>
FieldMask ChangedFields(const Record& before, const Record& after) {
    FieldMask changed = 0;
    for (const auto& field : FieldsOf<Record>()) {
        if (before.*field.member != after.*field.member) {
            changed |= FieldBit(field.member);
        }
    }
    return changed;
}

// What makes each kind of record a roster kind, found from its record type:
// the one place that says which record is a wrestler and which a title.
// Adding a kind means its record and field list, its traits here (and a
// case in ForKind), its slot in the edit session, and its editor's layout.
template <class Record>
struct KindTraits;

template <>
struct KindTraits<WrestlerRecord> {
    using Record = WrestlerRecord;
    using Editor = frmWrestler;
    static constexpr RecordKind kKind = RecordKind::Wrestler;
    // The field the sorted lists order and show.
    static constexpr std::string Record::*kName = &WrestlerRecord::Name;
    // How a message names one ("The wrestler was not stored").
    static constexpr const char* kNoun = "wrestler";
    // The roster list's caption and its frame's, and the question of Remove.
    static constexpr const char* kListCaption = "Wrestler Editor";
    static constexpr const char* kListFrame = "Roster";
    static constexpr const char* kRemoveCaption = "Delete Wrestler";
    // Whether the roster list offers Import.
    static constexpr bool kImports = true;
};

template <>
struct KindTraits<TitleRecord> {
    using Record = TitleRecord;
    using Editor = frmTitles;
    static constexpr RecordKind kKind = RecordKind::Title;
    static constexpr std::string Record::*kName = &TitleRecord::Title;
    static constexpr const char* kNoun = "title";
    static constexpr const char* kListCaption = "Title Editor";
    static constexpr const char* kListFrame = "Titles";
    static constexpr const char* kRemoveCaption = "Delete Title";
    static constexpr bool kImports = false;
};

// Calls `f` with the traits of the kind named at run time
// (f(KindTraits<Record>{})) and gives back what it gives.
template <class F>
decltype(auto) ForKind(RecordKind kind, F&& f) {
    switch (kind) {
        case RecordKind::Wrestler:
            return std::forward<F>(f)(KindTraits<WrestlerRecord>{});
        case RecordKind::Title:
            break;
    }
    return std::forward<F>(f)(KindTraits<TitleRecord>{});
}

// Every kind, in turn.
template <class F>
void ForEachKind(F&& f) {
    f(KindTraits<WrestlerRecord>{});
    f(KindTraits<TitleRecord>{});
}

}  // namespace tarrowby
