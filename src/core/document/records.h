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
// its record is still there. A type of its own, so a position is never
// taken for one.
enum class RecordId : unsigned long long {};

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

// How an editor shows a field.
enum class FieldControl {
    Text,    // a text box
    Choice,  // a combo box that also takes typed text
    Scale,   // a scroll bar from 1 to 10
    Check,   // a check box: "1" checked, "0" not
    Option,  // an option button: "True" selected, "False" not
    Value,   // no control: the editor keeps it as a value
};

// One field of a record, described once for everything that handles it:
// the file's reader and writer, the double-quote check, the merge on Ok,
// and each editor's building, filling and reading of its controls.
template <class Record>
struct FieldDef {
    const char* name;  // as messages name it
    std::string Record::*member;
    const char* control;  // the object name of the control that shows it
    const char* label;    // what the control's label says
    FieldControl kind;
};

// Each record's fields, in the order of the file.

inline constexpr std::array<FieldDef<FederationRecord>, 10> kFederationFields = {{
    {"Name", &FederationRecord::Name, "txtName", "Fed Name", FieldControl::Text},
    {"Initials", &FederationRecord::Initials, "txtInitials", "Fed Initials", FieldControl::Text},
    {"Owner", &FederationRecord::Owner, "txtOwner", "Fed Owner", FieldControl::Text},
    {"Webpage", &FederationRecord::Webpage, "txtWebpage", "Webpage", FieldControl::Text},
    {"Headers", &FederationRecord::Headers, "chkHeaders", "Match Headers", FieldControl::Check},
    {"F_Results", &FederationRecord::F_Results, "chkF_Results", "Full Results",
     FieldControl::Check},
    {"S_Results", &FederationRecord::S_Results, "chkS_Results", "Short Results",
     FieldControl::Check},
    {"M_Ratings", &FederationRecord::M_Ratings, "chkM_Ratings", "Match Ratings",
     FieldControl::Check},
    {"BGColor", &FederationRecord::BGColor, "txtBGColor", "BGCOLOR", FieldControl::Text},
    {"TXTColor", &FederationRecord::TXTColor, "txtTXTColor", "TXTCOLOR", FieldControl::Text},
}};

inline constexpr std::array<FieldDef<WrestlerRecord>, 16> kWrestlerFields = {{
    {"Name", &WrestlerRecord::Name, "txtName", "Name", FieldControl::Text},
    {"Town", &WrestlerRecord::Town, "txtTown", "Hometown", FieldControl::Text},
    {"Align", &WrestlerRecord::Align, "cmbAlign", "Alignment", FieldControl::Choice},
    {"Intro", &WrestlerRecord::Intro, "txtIntro", "Intro", FieldControl::Text},
    {"Manager", &WrestlerRecord::Manager, "cmbManager", "Manager", FieldControl::Choice},
    {"MoveList", &WrestlerRecord::MoveList, "txtMoveList", "Move List", FieldControl::Text},
    {"MoveListPath", &WrestlerRecord::MoveListPath, "", "Move List", FieldControl::Value},
    {"Title", &WrestlerRecord::Title, "cmbTitle", "Title", FieldControl::Choice},
    {"Finisher", &WrestlerRecord::Finisher, "txtFinisher", "Finisher", FieldControl::Text},
    {"Type", &WrestlerRecord::Type, "cmbType", "Move Type", FieldControl::Choice},
    {"Height", &WrestlerRecord::Height, "txtHeight", "Height", FieldControl::Text},
    {"Weight", &WrestlerRecord::Weight, "txtWeight", "Weight", FieldControl::Text},
    {"Wins", &WrestlerRecord::Wins, "txtWins", "Wins", FieldControl::Text},
    {"Losses", &WrestlerRecord::Losses, "txtLosses", "Losses", FieldControl::Text},
    {"Strength", &WrestlerRecord::Strength, "Strength_Scroll", "Strength", FieldControl::Scale},
    {"Charisma", &WrestlerRecord::Charisma, "Charisma_Scroll", "Charisma", FieldControl::Scale},
}};

inline constexpr std::array<FieldDef<TitleRecord>, 3> kTitleFields = {{
    {"Title", &TitleRecord::Title, "txtTitle", "Title", FieldControl::Text},
    {"Singles", &TitleRecord::Singles, "Option1", "Singles", FieldControl::Option},
    {"Team", &TitleRecord::Team, "Option2", "Team", FieldControl::Option},
}};

// A field added to a record but not to its list fails to compile here.
static_assert(sizeof(FederationRecord) == kFederationFields.size() * sizeof(std::string));
static_assert(sizeof(WrestlerRecord) == kWrestlerFields.size() * sizeof(std::string));
static_assert(sizeof(TitleRecord) == kTitleFields.size() * sizeof(std::string));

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

// Where a field stands in its record's list.
template <class Record>
constexpr size_t FieldIndex(std::string Record::*member) {
    const auto& fields = FieldsOf<Record>();
    for (size_t f = 0; f < fields.size(); ++f) {
        if (fields[f].member == member) {
            return f;
        }
    }
    return fields.size();  // not a field of the list: cannot happen, see above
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
