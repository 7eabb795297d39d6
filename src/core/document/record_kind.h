#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/document/edit_session.h"
#include "core/document/records.h"

namespace tarrowby {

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

// The roster kinds: the records the roster windows list and edit, one
// entry each. Everything that is made once per kind (the document's tables,
// the edit session's slots, the lists the windows show, the editors, the
// tests' model checks) is made from this list. So a kind is its record and
// field list, its entry here and in RecordKind, its descriptor (KindOf
// below) and its windows (RosterWindows: its editor's layout and the roster
// list's captions); what lacks one of them (the edit session's slot, the
// federation file's block, the editor) does not compile.
template <class... Records>
struct KindList {
    static constexpr size_t kSize = sizeof...(Records);
};
using RosterKinds = KindList<WrestlerRecord, TitleRecord>;
inline constexpr size_t kRecordKinds = RosterKinds::kSize;

// Where a record stands in the list; a record that is not a roster kind
// does not compile.
template <class Record, class First, class... Rest>
constexpr size_t KindIndexIn(KindList<First, Rest...>) {
    if constexpr (std::is_same_v<Record, First>) {
        return 0;
    } else {
        static_assert(sizeof...(Rest) > 0, "not a roster kind: add it to RosterKinds");
        return 1 + KindIndexIn<Record>(KindList<Rest...>{});
    }
}
template <class Record>
constexpr size_t KindIndex() {
    return KindIndexIn<Record>(RosterKinds{});
}

// A roster kind named at run time, by its place in the list.
enum class RecordKind : int {
    Wrestler = static_cast<int>(KindIndex<WrestlerRecord>()),
    Title = static_cast<int>(KindIndex<TitleRecord>()),
};

// The descriptor of a roster kind: what makes its record one. Each
// specialisation gives the field that names a record (lookups by name, the
// sorted lists and what they show), how messages name one and many, and the
// edit session's name for the kind and its slot for the record being
// edited. The rest (Record, kKind) follows from the list.
template <class Record>
struct KindOf;

template <>
struct KindOf<WrestlerRecord> {
    static constexpr std::string WrestlerRecord::*kName = &WrestlerRecord::Name;
    static constexpr const char* kNoun = "wrestler";
    static constexpr const char* kNouns = "wrestlers";
    static constexpr const char* kSessionKind = "Wrestlers";
    static constexpr std::optional<RecordId> EditSession::*kSessionSlot =
        &EditSession::WrestlerEditIndex;
};

template <>
struct KindOf<TitleRecord> {
    static constexpr std::string TitleRecord::*kName = &TitleRecord::Title;
    static constexpr const char* kNoun = "title";
    static constexpr const char* kNouns = "titles";
    static constexpr const char* kSessionKind = "Titles";
    static constexpr std::optional<RecordId> EditSession::*kSessionSlot =
        &EditSession::TitleEditIndex;
};

// A kind's descriptor with what follows from the list: the type ForKind and
// ForEachKind pass (Kind<Record>{}), so `kind.kNoun`, `kind.kKind` and
// `typename decltype(kind)::Record` all read from it.
template <class R>
struct Kind : KindOf<R> {
    using Record = R;
    static constexpr RecordKind kKind = static_cast<RecordKind>(KindIndex<R>());
    // The index of the name field in the record's field list.
    static constexpr size_t kNameField = FieldIndex(KindOf<R>::kName);
    static_assert(FieldsOf<R>().size() <= 8 * sizeof(FieldMask), "a mask holds every field");
};

// The edit session holds a slot for every kind and nothing else beside its
// two names: a kind without its slot does not compile.
static_assert(sizeof(EditSession) ==
              2 * sizeof(std::string) + kRecordKinds * sizeof(std::optional<RecordId>));

// Calls `f(Kind<Record>{})` for every kind, in the list's order.
template <class F, class... Records>
void ForEachKindIn(KindList<Records...>, F&& f) {
    (f(Kind<Records>{}), ...);
}
template <class F>
void ForEachKind(F&& f) {
    ForEachKindIn(RosterKinds{}, std::forward<F>(f));
}

// Calls `f(Kind<Record>{})` for the kind named at run time and gives back
// what it gives. A kind out of the list's range is taken for the last (it
// cannot be made but by a cast).
template <class F, class First, class... Rest>
decltype(auto) ForKindIn(RecordKind kind, F&& f, KindList<First, Rest...>) {
    if constexpr (sizeof...(Rest) == 0) {
        return std::forward<F>(f)(Kind<First>{});
    } else {
        if (kind == Kind<First>::kKind) {
            return std::forward<F>(f)(Kind<First>{});
        }
        return ForKindIn(kind, std::forward<F>(f), KindList<Rest...>{});
    }
}
template <class F>
decltype(auto) ForKind(RecordKind kind, F&& f) {
    return ForKindIn(kind, std::forward<F>(f), RosterKinds{});
}

// The kind whose edit session name is `name` ("Wrestlers"); nothing for
// any other text.
inline std::optional<RecordKind> KindNamed(const std::string& name) {
    std::optional<RecordKind> found;
    ForEachKind([&](auto kind) {
        if (!found && name == kind.kSessionKind) {
            found = kind.kKind;
        }
    });
    return found;
}

}  // namespace tarrowby
