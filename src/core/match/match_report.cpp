#include "core/match/match_report.h"

#include <utility>
#include <vector>

#include "core/document/field_io.h"
#include "core/match/move_text.h"
#include "core/movelists/move_list_file.h"
#include "core/movelists/move_list_path.h"
#include "core/platform/message_text.h"

namespace tarrowby {
namespace {

// Where the user mends a wrestler's record.
constexpr const char* kWrestlerEditor = "the wrestler editor (Fed \u25B8 Edit \u25B8 Wrestlers)";

// A wrestler's name for a message.
std::string Shown(const WrestlerRecord& w) {
    return Quoted(w.Name);
}

// A path for a message.
std::string ShownPath(const std::string& path) {
    return Excerpt(path);
}

// The count in `field` plus one, or the reason it cannot be.
Status Incremented(const WrestlerRecord& w, const std::string& field, const char* fieldName,
                   std::string& next) {
    // The new count is written in plain form whatever the spacing or leading zeros of the old: "
    // 007 " gives "8". An empty field or "12a" is refused.
    int value = 0;
    if (!ParseCount(field, value)) {
        return Status::Error(Shown(w) + "'s " + fieldName + " is " + Quoted(field) +
                             ", not a whole number from 0 to " + std::to_string(kMaxCount) +
                             "; correct it in " + kWrestlerEditor);
    }
    // 32766 still goes up to 32767, but 32767 is refused, so a stored count never becomes one that
    // ParseCount would reject next time.
    if (value >= kMaxCount) {
        return Status::Error(Shown(w) + "'s " + fieldName + " is already " +
                             std::to_string(kMaxCount) + ", the most it can hold");
    }
    next = std::to_string(value + 1);
    return Status::Ok();
}

// Whether every count the match can change can take one more: the
// winner's Wins and the loser's Losses, for each way the match may end
// (both, when the draw decides; against himself, one record gains both).
Status CountsCanGrow(const WrestlerRecord& w1, const WrestlerRecord& w2, bool himself,
                     WinnerChoice choice) {
    std::vector<std::pair<const WrestlerRecord*, bool>> counts;  // a record, and whether its Wins
    if (himself) {
        counts = {{&w1, true}, {&w1, false}};
    }
    if (!himself && choice != WinnerChoice::Wrestler2) {
        counts.insert(counts.end(), {{&w1, true}, {&w2, false}});
    }
    if (!himself && choice != WinnerChoice::Wrestler1) {
        counts.insert(counts.end(), {{&w2, true}, {&w1, false}});
    }
    for (const auto& [w, wins] : counts) {
        std::string next;
        if (Status status =
                Incremented(*w, wins ? w->Wins : w->Losses, wins ? "Wins" : "Losses", next);
            !status.ok()) {
            return status;
        }
    }
    return Status::Ok();
}

// Only the first two errors have wording of their own; any other is explained by the reason the
// result carries. NoPath leaves the path out of its message, as there is none to show.
Status MoveListTrouble(const WrestlerRecord& attacker, const std::string& path,
                       const MoveListResult& result) {
    const std::string who = Shown(attacker);
    switch (result.error) {
        case MoveListError::NoPath:
            return Status::Error(who + " has no move list; choose one with Browse in " +
                                 kWrestlerEditor);
        case MoveListError::NoMoves:
            return Status::Error(who + "'s move list " + ShownPath(path) + " holds no moves");
        default:
            return Status::Error(who + "'s move list " + ShownPath(path) +
                                 " cannot be opened: " + result.reason);
    }
}

// The page's background, in the federation's colour: written with or
// without the headline, so a report opened alone in a browser shows its
// text (the start-up colours are white on black, which a browser's own
// white page would hide).
void WriteBackground(FieldWriter& out, const FederationRecord& fed) {
    out.WritePlainLine("<body bgcolor=" + fed.BGColor + ">");
}

void WriteHeadline(FieldWriter& out, const FederationRecord& fed, const WrestlerRecord& w1,
                   const WrestlerRecord& w2) {
    out.WritePlainLine("<center><font face=Arial size=3, color=" + fed.TXTColor + "><b>");
    out.WritePlainLine(w1.Name + " vs. " + w2.Name + " (One Falls Match)");
    out.WritePlainLine("</b></font></center>");
    out.WritePlainLine("<p>");
}

// The font tag opened here is not closed by the lines that follow, so its size and colour apply to
// the commentary too.
void WriteEntrances(FieldWriter& out, const FederationRecord& fed, const WrestlerRecord& w1,
                    const WrestlerRecord& w2) {
    out.WritePlainLine("<font face=Arial size=2 color=" + fed.TXTColor + ">");
    out.WritePlainLine("<b>[ " + w1.Intro + " ]</b>");
    out.WritePlainLine("<p>");
    out.WritePlainLine("<b>Ring Announcer:</b> Coming to the ring at " + w1.Weight + " lbs and " +
                       w1.Height + " this is " + w1.Name + "!");
    out.WritePlainLine("<p>");
    out.WritePlainLine("<b>[ " + w2.Intro + " ]</b>");
    out.WritePlainLine("<p>");
    out.WritePlainLine("<b>Ring Announcer:</b> His Opponent, coming to the ring at " + w2.Weight +
                       " lbs and " + w2.Height + " this is " + w2.Name + "!");
    out.WritePlainLine("<p>");
    out.WritePlainLine("<i>(*Ding* *Ding* *Ding*)</i>");
    out.WritePlainLine("<p>");
}

// Types are compared exactly, so "pin" in small letters gets the last line, as an empty type does.
// Only "Submission" names the loser.
std::string ClosingLine(const WrestlerRecord& winner, const WrestlerRecord& loser) {
    if (winner.Type == "Pin" || winner.Type == "Top-Rope") {
        return "<b>Commentator:</b> 1..2..3!!! " + winner.Name + " wins.";
    }
    if (winner.Type == "Submission") {
        return "<b>Commentator:</b> " + loser.Name + " taps out to the hold.";
    }
    // "Knockout" and every other type.
    return "<b>Commentator:</b> " + winner.Name + " pins his opponent....1...2...3!!!";
}

}  // namespace

// The match is exact, case and spaces included; any other text, even an empty one, gives no choice
// and leaves the caller to handle it.
std::optional<WinnerChoice> ParseWinnerChoice(std::string_view text) {
    if (text == "Random") {
        return WinnerChoice::Random;
    }
    if (text == "Wrestler 1") {
        return WinnerChoice::Wrestler1;
    }
    if (text == "Wrestler 2") {
        return WinnerChoice::Wrestler2;
    }
    return std::nullopt;
}

Status PlayMatch(const FederationDocument& doc, Position p, Position q, int moves,
                 WinnerChoice choice, RandomSource& random, const std::string& folder,
                 MatchResult& result) {
    if (p < 1 || p > doc.WrestlerCount() || q < 1 || q > doc.WrestlerCount()) {
        return Status::Error("a wrestler of this match is no longer on the roster");
    }
    if (moves < 1 || moves > kMaxCount) {
        return Status::Error("the number of moves must be from 1 to " + std::to_string(kMaxCount));
    }
    // A file without a federation record plays with the start-up settings.
    const FederationRecord fed = doc.CurrentFed().value_or(FederationRecord{});
    const WrestlerRecord w1 = doc.Wrestler(p);
    const WrestlerRecord w2 = doc.Wrestler(q);

    // Whose move list serves each attacker: the last wrestler with the
    // attacker's name, so with two wrestlers of one name, wrestler 2's list
    // serves every move.
    const WrestlerRecord* owners[2] = {w1.Name == w2.Name ? &w2 : &w1, &w2};
    const std::optional<std::string> paths[2] = {SystemMoveListPath(owners[0]->MoveListPath),
                                                 SystemMoveListPath(owners[1]->MoveListPath)};
    // The match is decided before it begins: both lists are read and
    // checked, and the counts the result can change, before the first draw
    // and the first line, so whatever the draws would have picked, a list
    // that cannot serve refuses every booking alike.
    MovePicker picker;
    for (int side = 0; side < 2; ++side) {
        if (!paths[side]) {
            return Status::Error(Shown(*owners[side]) + "'s move list " +
                                 Quoted(owners[side]->MoveListPath) +
                                 " cannot be opened: it does not name one file on this machine; "
                                 "choose the list again with Browse in " +
                                 kWrestlerEditor);
        }
        if (MoveListResult checked = picker.Check(*paths[side]); !checked.ok()) {
            return MoveListTrouble(*owners[side], *paths[side], checked);
        }
    }
    if (Status counts = CountsCanGrow(w1, w2, p == q, choice); !counts.ok()) {
        return counts;
    }

    const std::string reportPath = folder + "/" + kReportName;
    FieldWriter out;
    out.Open(reportPath);
    WriteBackground(out, fed);
    int headers = 0;
    if (ParseCount(fed.Headers, headers) && headers == 1) {
        WriteHeadline(out, fed, w1, w2);
    }
    WriteEntrances(out, fed, w1, w2);

    std::string move;
    for (int k = 1; k <= moves; ++k) {
        const bool firstAttacks = DrawFromOneTo(random, 2) == 1;
        const WrestlerRecord& attacker = firstAttacks ? w1 : w2;
        const WrestlerRecord& receiver = firstAttacks ? w2 : w1;
        const int side = firstAttacks ? 0 : 1;
        // A list changed since the check (emptied, removed) ends the match
        // as a refused one: the report is not written, nothing recorded.
        MoveListResult picked = picker.Pick(*paths[side], random, move);
        if (!picked.ok()) {
            return MoveListTrouble(*owners[side], *paths[side], picked);
        }
        ExpandMoveText(receiver.Name, attacker.Name, move);
        out.WritePlainLine("<b>Commentator:</b> " + move + "<p>");
    }

    bool firstWins = choice == WinnerChoice::Wrestler1;
    if (choice == WinnerChoice::Random) {
        firstWins = DrawFromOneTo(random, 2) == 1;
    }
    const Position winnerAt = firstWins ? p : q;
    const Position loserAt = firstWins ? q : p;
    const WrestlerRecord& winner = firstWins ? w1 : w2;
    const WrestlerRecord& loser = firstWins ? w2 : w1;

    std::string finisher = winner.Finisher;
    ExpandMoveText(loser.Name, winner.Name, finisher);
    out.WritePlainLine("<b>Commentator:</b> " + finisher + "<p>");
    out.WritePlainLine(ClosingLine(winner, loser));

    // The new counts (checked before the match began).
    std::string wins;
    std::string losses;
    Status status = Incremented(winner, winner.Wins, "Wins", wins);
    if (status.ok()) {
        status = Incremented(loser, loser.Losses, "Losses", losses);
    }
    if (!status.ok()) {
        return status;
    }

    status = out.Close();
    if (!status.ok()) {
        return Status::Error("the report " + ShownPath(reportPath) +
                             " cannot be written: " + status.reason());
    }
    result = {winnerAt, loserAt, std::move(wins), std::move(losses)};
    return Status::Ok();
}

void RecordMatchResult(FederationDocument& doc, const MatchResult& result) {
    // Stores finished counts rather than adding one, so recording the same result twice changes
    // nothing more, but a count changed since PlayMatch would be overwritten.
    WrestlerRecord winner = doc.Wrestler(result.winner);
    winner.Wins = result.winnerWins;
    doc.SetWrestler(result.winner, std::move(winner));
    // The loser read after the winner is stored: against himself, one
    // record gains both.
    WrestlerRecord loser = doc.Wrestler(result.loser);
    loser.Losses = result.loserLosses;
    doc.SetWrestler(result.loser, std::move(loser));
}

Status GenerateMatchReport(FederationDocument& doc, Position p, Position q, int moves,
                           WinnerChoice choice, RandomSource& random, const std::string& folder) {
    MatchResult result;
    Status status = PlayMatch(doc, p, q, moves, choice, random, folder, result);
    // By now the report has been written, so a refused match or a failed write leaves both
    // wrestlers' counts as they were.
    if (status.ok()) {
        RecordMatchResult(doc, result);
    }
    return status;
}

}  // namespace tarrowby
