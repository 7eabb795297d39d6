#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarrowby {

// No table holds more records than this, and no count the program keeps
// (wins, losses, moves in a match) passes it.
inline constexpr int kMaxCount = 32767;

// Names a record for as long as its document holds it. Adding or removing
// other records never changes it, and a document never gives one twice, not
// even after New or Open, so a window that keeps one can always tell whether
// its record is still there.
using RecordId = std::uint64_t;

// Every field is text in the file's 8-bit set (Windows-1252); numbers are
// decimal text, check-box options "0"/"1", title kinds "True"/"False". A
// default-constructed record holds the values a new record starts with.

struct FederationRecord {
    std::string Name = "New Federation";
    std::string Initials = "New Fed";
    std::string Owner = "None";
    std::string Webpage = "http://";
    std::string Headers = "0";
    std::string F_Results = "0";
    std::string S_Results = "0";
    std::string M_Ratings = "0";
    std::string BGColor = "black";
    std::string TXTColor = "white";

    bool operator==(const FederationRecord&) const = default;
};

struct WrestlerRecord {
    std::string Name = "New Wrestler";
    std::string Town = "Unknown";
    std::string Align = "Face";
    std::string Intro = "New Wrestler walks to the ring.";
    std::string Manager = "None";
    std::string MoveList = "Default";
    std::string MoveListPath;
    std::string Title = "None";
    std::string Finisher = "None";
    std::string Type = "Knockout";
    std::string Height = "6'5";
    std::string Weight = "255";
    std::string Wins = "0";
    std::string Losses = "0";
    std::string Strength = "1";
    std::string Charisma = "1";

    bool operator==(const WrestlerRecord&) const = default;
};

struct TitleRecord {
    std::string Title;
    std::string Singles = "False";
    std::string Team = "False";

    bool operator==(const TitleRecord&) const = default;
};

// A record's fields in file order, by name, for the readers and writers.
template <class Record>
struct FieldDef {
    const char* name;
    std::string Record::*member;
};

inline constexpr std::array<FieldDef<FederationRecord>, 10> kFederationFields = {{
    {"Name", &FederationRecord::Name},
    {"Initials", &FederationRecord::Initials},
    {"Owner", &FederationRecord::Owner},
    {"Webpage", &FederationRecord::Webpage},
    {"Headers", &FederationRecord::Headers},
    {"F_Results", &FederationRecord::F_Results},
    {"S_Results", &FederationRecord::S_Results},
    {"M_Ratings", &FederationRecord::M_Ratings},
    {"BGColor", &FederationRecord::BGColor},
    {"TXTColor", &FederationRecord::TXTColor},
}};

inline constexpr std::array<FieldDef<WrestlerRecord>, 16> kWrestlerFields = {{
    {"Name", &WrestlerRecord::Name},
    {"Town", &WrestlerRecord::Town},
    {"Align", &WrestlerRecord::Align},
    {"Intro", &WrestlerRecord::Intro},
    {"Manager", &WrestlerRecord::Manager},
    {"MoveList", &WrestlerRecord::MoveList},
    {"MoveListPath", &WrestlerRecord::MoveListPath},
    {"Title", &WrestlerRecord::Title},
    {"Finisher", &WrestlerRecord::Finisher},
    {"Type", &WrestlerRecord::Type},
    {"Height", &WrestlerRecord::Height},
    {"Weight", &WrestlerRecord::Weight},
    {"Wins", &WrestlerRecord::Wins},
    {"Losses", &WrestlerRecord::Losses},
    {"Strength", &WrestlerRecord::Strength},
    {"Charisma", &WrestlerRecord::Charisma},
}};

inline constexpr std::array<FieldDef<TitleRecord>, 3> kTitleFields = {{
    {"Title", &TitleRecord::Title},
    {"Singles", &TitleRecord::Singles},
    {"Team", &TitleRecord::Team},
}};

// The field table of each kind of record.
template <class Record>
constexpr const auto& FieldsOf();
template <>
constexpr const auto& FieldsOf<FederationRecord>() {
    return kFederationFields;
}
template <>
constexpr const auto& FieldsOf<WrestlerRecord>() {
    return kWrestlerFields;
}
template <>
constexpr const auto& FieldsOf<TitleRecord>() {
    return kTitleFields;
}

// What an editor's Ok writes over `current`, the record as it is now: each
// field the user changed in the editor (where `edited` differs from
// `opened`, the record the editor was opened on) and, for every other field,
// what `current` holds. So a change made elsewhere while the editor was open
// (a match's win) stands unless the user edited that same field.
template <class Record>
Record MergeEdit(const Record& current, const Record& opened, const Record& edited) {
    Record merged = current;
    for (const auto& field : FieldsOf<Record>()) {
        if (edited.*field.member != opened.*field.member) {
            merged.*field.member = edited.*field.member;
        }
    }
    return merged;
}

}  // namespace tarrowby
