#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/document/federation_document.h"
#include "core/platform/random_source.h"
#include "core/platform/status.h"

namespace tarrowby {

enum class WinnerChoice { Random, Wrestler1, Wrestler2 };

// "Random", "Wrestler 1" or "Wrestler 2"; nothing for any other text.
std::optional<WinnerChoice> ParseWinnerChoice(std::string_view text);

inline constexpr const char* kReportName = "match.html";

// Plays one one-on-one match between wrestlers p and q (p may equal q) over
// `moves` moves (1 to 32767) and writes the play-by-play to "match.html" in
// `folder`. Random draws, in order: per move the attacker, then the move;
// then the winner, for WinnerChoice::Random only.
//
// A match completes or changes nothing: the report replaces the old one only
// once every line was written, and only then does the winner gain a win and
// the loser a loss. On failure the reason (UTF-8) says why the match was not
// completed.
Status GenerateMatchReport(FederationDocument& doc, Position p, Position q, int moves,
                           WinnerChoice choice, RandomSource& random, const std::string& folder);

// A played match's result, before it is recorded: who won and lost, and
// their new Wins and Losses as stored text.
struct MatchResult {
    Position winner = 0;
    Position loser = 0;
    std::string winnerWins;
    std::string loserLosses;
};

// GenerateMatchReport in its two steps: PlayMatch writes the report and
// changes nothing in the document; RecordMatchResult then gives the win and
// the loss.
Status PlayMatch(const FederationDocument& doc, Position p, Position q, int moves,
                 WinnerChoice choice, RandomSource& random, const std::string& folder,
                 MatchResult& result);
void RecordMatchResult(FederationDocument& doc, const MatchResult& result);

}  // namespace tarrowby
