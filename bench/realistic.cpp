/*
 * Builds made-up federations and move lists for the benchmarks by drawing words from fixed tables
 * of literals. Each of the two public functions seeds its own generator and passes it by reference
 * to the small helpers, so a call shares no state with another. Each draw moves the generator on,
 * so adding, removing or reordering one changes what comes after it. The loops never draw on the
 * requested size, so a smaller result matches the start of a larger one made from the same seed.
 */
#include "realistic.h"

#include <array>
#include <random>
#include <stdexcept>

namespace tarrowby::bench {
namespace {

// Takes one draw and returns a pointer to a string literal, valid for the whole run. N comes from
// the table, which must not be empty, since the remainder would then divide by zero.
template <size_t N>
const char* Pick(std::mt19937& random, const std::array<const char*, N>& from) {
    return from[random() % N];
}

const std::array<const char*, 16> kFirst = {
    "Crusher", "Big",     "Iron",  "El",     "Lady",   "Doctor", "Rowdy",  "Macho",
    "The",     "Hacksaw", "Stone", "Rocket", "Golden", "King",   "Mister", "Wild"};
const std::array<const char*, 16> kLast = {
    "Kowalski", "Thunder", "Santos",   "McGraw", "Destroyer", "Hayes",  "Luchador", "Steele",
    "Barnes",   "Vega",    "O'Malley", "Kruger", "Blackwood", "Tanaka", "Romero",   "Fury"};
// Names with letters beyond ASCII (in Windows-1252), which about one user's
// name in thirty has: enough that Open and every list take the collator's
// path for them, as they do for a user.
const std::array<const char*, 8> kAccentedFirst = {
    "Jos\xE9", "Bj\xF6rn", "Ren\xE9", "Zo\xEB", "Fran\xE7ois", "\xC1ngel", "S\xF8ren", "J\xFCrgen"};
// Two entries and the start of a third are split because a hex escape swallows each hex digit that
// follows: "\xF1a" would be read as one oversized character. "\xF3n" needs no split, as n is no
// hex digit. The halves join without a comma, so the table still has four entries.
const std::array<const char*, 4> kAccentedTitles = {
    "Campeonato de Espa\xF1"
    "a",
    "Championnat du Qu\xE9"
    "bec",
    "Copa de Le\xF3n",
    "Gro\xDF"
    "er Preis von M\xFCnchen"};
constexpr unsigned kAccentedPercent = 3;

const std::array<const char*, 12> kTowns = {
    "Parts Unknown",    "Mexico City, Mexico", "Pittsburgh, Pennsylvania", "Tokyo, Japan",
    "Calgary, Alberta", "Memphis, Tennessee",  "San Juan, Puerto Rico",    "Leeds, England",
    "Dublin, Ireland",  "Houston, Texas",      "Winnipeg, Manitoba",       "Osaka, Japan"};
const std::array<const char*, 10> kEntrances = {
    "walks to the ring",
    "storms down the aisle to a chorus of boos",
    "slowly makes his way to the ring, slapping hands with the fans",
    "appears at the top of the ramp as the lights go out",
    "rides a motorcycle down to ringside",
    "struts to the ring with the belt over his shoulder",
    "sprints to the ring and slides under the bottom rope",
    "is carried to the ring on a throne by four attendants",
    "poses for the cameras on the entrance stage",
    "stares down the front row on his way to the ring"};
const std::array<const char*, 8> kTitleKinds = {
    "World Heavyweight Championship", "Tag Team Championship", "Television Title",
    "Intercontinental Title",         "Hardcore Championship", "Cruiserweight Title",
    "Women's Championship",           "United States Title"};
// Face is listed twice, so it comes up for about half the wrestlers.
const std::array<const char*, 4> kAlign = {"Face", "Heel", "Neutral", "Face"};
const std::array<const char*, 4> kTypes = {"Knockout", "Pin", "Submission", "Top-Rope"};
const std::array<const char*, 12> kMoves = {
    "#A grabs #R by the head and drives him into the turnbuckle!",
    "#A hits a big clothesline on #R.",
    "#A lifts #R up for a vertical suplex, and holds him there for a good ten seconds before "
    "dropping him!",
    "#R is whipped into the ropes and #A catches him with a dropkick.",
    "#A stomps on #R.",
    "#A goes to the top rope... and comes off with a flying elbow onto #R!",
    "#A locks #R in a sleeper hold; the referee checks the arm.",
    "#A bites #R while the referee isn't looking.",
    "#R tries to fight back but #A rakes the eyes.",
    "#A slams #R, then drops a leg across his throat and covers, one, two, no!",
    "#A chops #R in the corner. WOO!",
    "#A and #R trade punches in the middle of the ring as the crowd counts along."};

// Gives 0 to below - 1 as text; below must be positive.
std::string Number(std::mt19937& random, int below) {
    return std::to_string(random() % static_cast<unsigned>(below));
}

}  // namespace

// Names can repeat: the plain tables give only 16 x 16 = 256 pairs, and about half the wrestlers
// get no number after theirs. A count of 0 leaves just the federation's own record.
FederationDocument RealisticFederation(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<WrestlerRecord> wrestlers(static_cast<size_t>(count));
    std::vector<TitleRecord> titles(static_cast<size_t>(count));
    FederationRecord fed;
    fed.Name = "Pacific Coast Championship Wrestling";
    fed.Initials = "PCCW";
    fed.Owner = "Jim Harrington";
    fed.Webpage = "http://www.pccw-wrestling.example/roster";
    fed.Headers = "1";
    for (int i = 0; i < count; ++i) {
        WrestlerRecord& w = wrestlers[static_cast<size_t>(i)];
        const bool accented = random() % 100 < kAccentedPercent;
        w.Name = std::string(accented ? Pick(random, kAccentedFirst) : Pick(random, kFirst)) + " " +
                 Pick(random, kLast);
        // The number takes a further draw only when it is added, so wrestlers don't all use the
        // same number of draws.
        if (random() % 2) {
            w.Name += " " + Number(random, 100);
        }
        w.Town = Pick(random, kTowns);
        w.Align = Pick(random, kAlign);
        // Name and Town must be final by here, since the intro quotes both.
        w.Intro = w.Name + ", from " + w.Town + ", " + Pick(random, kEntrances) + ".";
        // Any nonzero remainder means None, so about one wrestler in three has a manager.
        w.Manager = random() % 3 ? "None" : std::string("Jimmy ") + Pick(random, kLast);
        w.MoveList = "Power Brawler " + Number(random, 20);
        // At most 20 different paths, shared by many wrestlers. They are only text: no file is
        // created here.
        w.MoveListPath = "/home/booker/Documents/Tarrowby/moves/" + w.MoveList + ".tbm";
        w.Title = random() % 4 ? "None" : std::string(Pick(random, kTitleKinds));
        w.Finisher = "#A hits the " + std::string(Pick(random, kLast)) + " Driver on #R!";
        w.Type = Pick(random, kTypes);
        // Ranges from 5'0 to 6'11.
        w.Height = std::to_string(5 + random() % 2) + "'" + Number(random, 12);
        // 180 to 399.
        w.Weight = std::to_string(180 + random() % 220);
        w.Wins = Number(random, 300);
        w.Losses = Number(random, 300);
        w.Strength = std::to_string(1 + random() % 10);
        w.Charisma = std::to_string(1 + random() % 10);
        TitleRecord& t = titles[static_cast<size_t>(i)];
        const bool accentedTitle = random() % 100 < kAccentedPercent;
        t.Title =
            std::string(accentedTitle ? Pick(random, kAccentedTitles) : Pick(random, kTitleKinds)) +
            " " + Number(random, 1000);
        t.Singles = random() % 2 ? "True" : "False";
        // Derived from Singles rather than drawn, so exactly one of the two is True.
        t.Team = t.Singles == "True" ? "False" : "True";
    }
    FederationDocument doc;
    FederationTables tables{RecordTable<FederationRecord>({fed}),
                            RecordTable<WrestlerRecord>(wrestlers),
                            RecordTable<TitleRecord>(titles)};
    if (!doc.ReplaceTables(std::move(tables)).ok()) {
        throw std::runtime_error("too many records");
    }
    return doc;
}

// The style line comes on top of the count, so 10 moves make 11 lines, and 0 leaves the style line
// alone. Every line, the last included, ends in CR LF.
std::string RealisticMoveList(int lines, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes = "Power Brawler\r\n";
    for (int i = 0; i < lines; ++i) {
        bytes += Pick(random, kMoves);
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace tarrowby::bench
