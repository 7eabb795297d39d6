#include "core/match/match_report.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "core/document/federation_file.h"
#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Fixture;
using ::tarrowby::testing::FixturePath;
using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::ScriptedRandom;
using ::tarrowby::testing::TempDir;
using ::tarrowby::testing::WriteFile;

// Al (Knockout, power.tbm) against Bob (Submission, flyer.tbm), with the move
// lists copied into a temporary program folder.
class MatchReportTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so folder, document and draws never
    // carry over from one test to another. Within a test they do, which matters in the loops
    // below.
    TempDir dir;
    FederationDocument doc;
    ScriptedRandom random;

    void SetUp() override {
        for (const char* list : {"power.tbm", "flyer.tbm"}) {
            WriteFile(dir.File(list), Fixture(list));
        }
        ASSERT_TRUE(::tarrowby::testing::LoadFederationText(
                        doc, testing::FixtureIn("main_road.tbf", dir.path()))
                        .ok());
        testing::SetField(doc, 1, &WrestlerRecord::Wins, "0");
        testing::SetField(doc, 1, &WrestlerRecord::Losses, "0");
    }

    Status Play(Position p, Position q, int moves, WinnerChoice choice) {
        return GenerateMatchReport(doc, p, q, moves, choice, random, dir.path());
    }

    std::string Report() const { return ReadFile(dir.File("match.html")); }

    // Cuts off the final line ending so that the search from the back finds the one before the
    // last line: "a\r\nb\r\n" gives "b". The report must end in a line ending and have at least
    // one more before it.
    std::string LastLine() const {
        std::string report = Report();
        report.resize(report.size() - 2);
        return report.substr(report.rfind("\r\n") + 2);
    }
};

// Attacker Al, move 2; attacker Bob, move 1; attacker Al, move 1; winner Al.
const std::deque<double> kGoldenDraws = {0.2, 0.7, 0.6, 0.1, 0.4, 0.0, 0.3};

TEST_F(MatchReportTest, WritesTheGoldenReportAndRecordsTheResult) {
    random.draws = kGoldenDraws;
    ASSERT_TRUE(Play(1, 2, 3, WinnerChoice::Random).ok());
    EXPECT_EQ(Report(), Fixture("golden_match.html"));
    EXPECT_EQ(random.drawn, 7);
    EXPECT_EQ(doc.Wrestler(1).Wins, "1");
    EXPECT_EQ(doc.Wrestler(1).Losses, "0");
    EXPECT_EQ(doc.Wrestler(2).Wins, "0");
    EXPECT_EQ(doc.Wrestler(2).Losses, "1");
}

// The headline's own lines come only with Match Headers; the page's
// background line comes first either way.
TEST_F(MatchReportTest, HeadlineOnlyWhenHeadersReadsAsOne) {
    const std::string golden = Fixture("golden_match.html");
    const std::string withoutHeadline =
        "<body bgcolor=black>\r\n" + golden.substr(golden.find("<font face=Arial size=2"));
    struct Case {
        std::string headers;
        bool headline;
    };
    for (const Case& c : {Case{"1", true}, Case{" 1 ", true}, Case{"0", false}, Case{"2", false},
                          Case{"yes", false}, Case{"", false}}) {
        testing::SetField(doc, 1, &FederationRecord::Headers, c.headers);
        random.draws = kGoldenDraws;
        ASSERT_TRUE(Play(1, 2, 3, WinnerChoice::Random).ok());
        EXPECT_EQ(Report(), c.headline ? golden : withoutHeadline) << '"' << c.headers << '"';
    }
}

// A new federation's first report, opened alone in a browser, shows its
// white text on the federation's black page, not on the browser's white.
TEST_F(MatchReportTest, ANewFederationsReportSetsItsOwnBackground) {
    const std::string golden = Fixture("golden_match.html");
    struct Case {
        const char* headers;
        const char* bgColor;
        const char* txtColor;
    };
    for (const Case& c : {Case{"0", "black", "white"}, Case{"0", "#fdf6e3", "#073642"},
                          Case{"1", "navy", "yellow"}}) {
        FederationRecord fed;  // the start-up settings
        ASSERT_EQ(fed.Headers, "0");
        fed.Headers = c.headers;
        fed.BGColor = c.bgColor;
        fed.TXTColor = c.txtColor;
        doc.SetFed(1, fed);
        random.draws = kGoldenDraws;
        ASSERT_TRUE(Play(1, 2, 3, WinnerChoice::Random).ok());
        // The golden report's lines after its colours, unchanged.
        const std::string rest = golden.substr(golden.find("<b>[ "));
        const std::string headline =
            std::string("<center><font face=Arial size=3, color=") + c.txtColor +
            "><b>\r\nAl vs. Bob (One Falls Match)\r\n</b></font></center>\r\n<p>\r\n";
        EXPECT_EQ(Report(), std::string("<body bgcolor=") + c.bgColor + ">\r\n" +
                                (c.headers[0] == '1' ? headline : "") +
                                "<font face=Arial size=2 color=" + c.txtColor + ">\r\n" + rest)
            << c.bgColor;
    }
}

// 0.9 picks Bob and 0.0 his move. With the winner named, the count stays at 2, where a random
// winner would need a third draw.
TEST_F(MatchReportTest, ANamedWinnerTakesNoDraw) {
    random.draws = {0.9, 0.0};  // Bob attacks with his only move
    ASSERT_TRUE(Play(1, 2, 1, WinnerChoice::Wrestler2).ok());
    EXPECT_EQ(random.drawn, 2);
    const std::string report = Report();
    EXPECT_NE(report.find("<p>\r\n<b>Commentator:</b> Bob flies onto Al.<p>\r\n"
                          "<b>Commentator:</b> None<p>\r\n"
                          "<b>Commentator:</b> Al taps out to the hold.\r\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(doc.Wrestler(2).Wins, "1");
    EXPECT_EQ(doc.Wrestler(1).Losses, "1");
    EXPECT_EQ(doc.Wrestler(1).Wins, "0");
}

// The type is matched exactly: "submission" in small letters falls back to the same line as the
// unlisted "Hardcore". Pin and Top-Rope share a line, and only Submission names the loser.
TEST_F(MatchReportTest, TheClosingLineFollowsTheWinnersMoveType) {
    struct Case {
        std::string type;
        std::string closing;
    };
    for (const Case& c :
         {Case{"Knockout", "<b>Commentator:</b> Al pins his opponent....1...2...3!!!"},
          Case{"Pin", "<b>Commentator:</b> 1..2..3!!! Al wins."},
          Case{"Top-Rope", "<b>Commentator:</b> 1..2..3!!! Al wins."},
          Case{"Submission", "<b>Commentator:</b> Bob taps out to the hold."},
          Case{"submission", "<b>Commentator:</b> Al pins his opponent....1...2...3!!!"},
          Case{"Hardcore", "<b>Commentator:</b> Al pins his opponent....1...2...3!!!"}}) {
        // Only Al's type changes, and Al is the named winner in every case, so the closing line
        // has to come from the winner's record.
        testing::SetField(doc, 1, &WrestlerRecord::Type, c.type);
        random.draws = {0.0, 0.0};
        ASSERT_TRUE(Play(1, 2, 1, WinnerChoice::Wrestler1).ok());
        EXPECT_EQ(LastLine(), c.closing) << c.type;
    }
}

// Two moves and a random winner take 2 × 2 + 1 = 5 draws. The first attack comes from the first
// side and the second from the other, but both are Bob, so the two lines read alike.
TEST_F(MatchReportTest, AWrestlerAgainstHimselfGainsAWinAndALoss) {
    random.draws = {0.0, 0.0, 0.9, 0.5, 0.7};
    ASSERT_TRUE(Play(2, 2, 2, WinnerChoice::Random).ok());
    const std::string report = Report();
    EXPECT_NE(report.find("Bob vs. Bob"), std::string::npos);
    EXPECT_NE(report.find("Bob flies onto Bob.<p>\r\n<b>Commentator:</b> Bob flies onto Bob."),
              std::string::npos);
    // Win and loss go to one record, so the second change has to build on the first; writing both
    // from an earlier copy would lose one of them.
    EXPECT_EQ(doc.Wrestler(2).Wins, "1");
    EXPECT_EQ(doc.Wrestler(2).Losses, "1");
}

TEST_F(MatchReportTest, TwoWrestlersOfOneNameBothUseTheSecondsList) {
    testing::SetField(doc, 2, &WrestlerRecord::Name,
                      "Al");  // Bob's flyer list now belongs to the second Al
    // The first Al attacks, then the second, each with his first move. The named winner takes no
    // draw, so four are enough.
    random.draws = {0.0, 0.0, 0.9, 0.0};
    ASSERT_TRUE(Play(1, 2, 2, WinnerChoice::Wrestler1).ok());
    const std::string report = Report();
    // The first Al's attack is also told in the words of the flyer list, although his own record
    // still names the power list.
    EXPECT_NE(report.find("Al flies onto Al.<p>\r\n<b>Commentator:</b> Al flies onto Al.<p>"),
              std::string::npos)
        << report;
}

struct Failure {
    const char* name;
    // Spoils the document or adds files to the folder before the match is played.
    std::function<void(FederationDocument&, const std::string& dir)> arrange;
    std::string folder;  // relative to the temporary folder; empty = the folder itself
    std::string reason;  // the whole reason; @DIR@ stands for the temporary folder
    friend void PrintTo(const Failure& c, std::ostream* os) { *os << c.name; }
};

// MatchReportTest is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MatchFailure : public MatchReportTest, public ::testing::WithParamInterface<Failure> {};

// The old report and the plain file are put in place, then the case is arranged, and only then are
// the document and the entry count recorded. Taken earlier, they would count the case's own
// changes as damage done by the failed match.
TEST_P(MatchFailure, ChangesNothingAndSaysWhy) {
    const Failure& c = GetParam();
    WriteFile(dir.File("match.html"), "previous report");
    WriteFile(dir.File("plain"), "a file where a folder should be");
    c.arrange(doc, dir.path());
    const FederationDocument before = doc;
    auto entries = [&] {
        // A default-made iterator marks the end, so the distance is the number of entries.
        return std::distance(std::filesystem::directory_iterator(dir.path()),
                             std::filesystem::directory_iterator());
    };
    const auto entriesBefore = entries();
    // The draws decide which record each case must spoil: Al attacks, so his move list is needed,
    // and Al wins, so his Wins and Bob's Losses go up.
    random.draws = {0.0, 0.0, 0.0};  // Al attacks with his first move, Al wins
    const std::string folder = c.folder.empty() ? dir.path() : dir.File(c.folder);
    Status status = GenerateMatchReport(doc, 1, 2, 1, WinnerChoice::Random, random, folder);
    ASSERT_FALSE(status.ok());
    std::string reason = c.reason;
    // Replaces the first @DIR@ only, so a case's reason may hold it once; 5 is the length of the
    // marker.
    if (size_t at = reason.find("@DIR@"); at != std::string::npos) {
        reason.replace(at, 5, dir.path());
    }
    EXPECT_EQ(status.reason(), reason);
    // A report opened for writing before all checks had passed would already have lost this text.
    EXPECT_EQ(ReadFile(dir.File("match.html")), "previous report");
    EXPECT_EQ(doc.Wrestlers(), before.Wrestlers());
    EXPECT_EQ(entries(), entriesBefore);  // no temporary report left behind
}

// The names become part of the test names, where GoogleTest allows letters, digits and underscores
// only. Each reason is compared whole, so a change of wording in a message has to be made here
// too.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchFailure,
    ::testing::Values(
        Failure{"MissingMoveList",
                [](FederationDocument& d, const std::string& dir) {
                    testing::SetField(d, 1, &WrestlerRecord::MoveListPath, dir + "/gone.tbm");
                },
                "",
                "\"Al\"'s move list @DIR@/gone.tbm cannot be opened: No such file or directory"},
        Failure{"MoveListAddressWithNul",
                [](FederationDocument& d, const std::string& dir) {
                    // The part before the NUL is a list: it must not be the one used.
                    WriteFile(dir + "/x", "Power\r\nmove\r\n");
                    testing::SetField(d, 1, &WrestlerRecord::MoveListPath,
                                      "file://" + dir + "/x%00y.tbm");
                },
                "",
                "\"Al\"'s move list \"file://@DIR@/x%00y.tbm\" cannot be opened: it does not "
                "name one file on this machine; choose the list again with Browse in the "
                "wrestler editor (Fed \u25B8 Edit \u25B8 Wrestlers)"},
        Failure{"MoveListAddressOnLocalhost",
                [](FederationDocument& d, const std::string& dir) {
                    // The list does exist at this path, so the refusal comes from the host in the
                    // address and not from a missing file.
                    WriteFile(dir + "/x.tbm", "Power\r\nmove\r\n");
                    testing::SetField(d, 1, &WrestlerRecord::MoveListPath,
                                      "file://localhost" + dir + "/x.tbm");
                },
                "",
                "\"Al\"'s move list \"file://localhost@DIR@/x.tbm\" cannot be opened: it does "
                "not name one file on this machine; choose the list again with Browse in the "
                "wrestler editor (Fed \u25B8 Edit \u25B8 Wrestlers)"},
        Failure{"MoveListIsAPipe",
                [](FederationDocument& d, const std::string& dir) {
                    // Nobody writes to the pipe, so a match that simply opened it for reading
                    // would wait instead of failing.
                    ASSERT_EQ(::mkfifo((dir + "/pipe.tbm").c_str(), 0666), 0);
                    testing::SetField(d, 1, &WrestlerRecord::MoveListPath, dir + "/pipe.tbm");
                },
                "",
                "\"Al\"'s move list @DIR@/pipe.tbm cannot be opened: it is not a regular file "
                "(a device or a pipe, say)"},
        Failure{"NoMoveListChosen",
                [](FederationDocument& d, const std::string&) {
                    // An empty path gets a message of its own, telling the user to choose a list,
                    // instead of a failed open.
                    testing::SetField(d, 1, &WrestlerRecord::MoveListPath, "");
                },
                "",
                "\"Al\" has no move list; choose one with Browse in the wrestler editor (Fed "
                "\u25B8 Edit \u25B8 Wrestlers)"},
        Failure{"EmptyMoveList",
                [](FederationDocument& d, const std::string& dir) {
                    // The first line of a list is its style and not a move, so this file can be
                    // read but offers nothing to draw from.
                    WriteFile(dir + "/empty.tbm", "Style only\r\n");
                    testing::SetField(d, 1, &WrestlerRecord::MoveListPath, dir + "/empty.tbm");
                },
                "", "\"Al\"'s move list @DIR@/empty.tbm holds no moves"},
        Failure{"ReportFolderMissing", [](FederationDocument&, const std::string&) {}, "missing",
                "the report @DIR@/missing/match.html cannot be written: its folder cannot be "
                "written to: No such file or directory"},
        Failure{"ReportFolderIsAFile", [](FederationDocument&, const std::string&) {}, "plain",
                "the report @DIR@/plain/match.html cannot be written: Not a directory"},
        Failure{"WinsNotANumber",
                [](FederationDocument& d, const std::string&) {
                    testing::SetField(d, 1, &WrestlerRecord::Wins, "lots");
                },
                "",
                "\"Al\"'s Wins is \"lots\", not a whole number from 0 to 32767; correct it in "
                "the wrestler editor (Fed \u25B8 Edit \u25B8 Wrestlers)"},
        Failure{"WinsAtTheLimit",
                [](FederationDocument& d, const std::string&) {
                    // A valid number, unlike "lots" above, but one more win would pass the limit,
                    // so the match is refused instead of wrapping round or staying at 32767.
                    testing::SetField(d, 1, &WrestlerRecord::Wins, "32767");
                },
                "", "\"Al\"'s Wins is already 32767, the most it can hold"},
        Failure{"LossesNotANumber",
                [](FederationDocument& d, const std::string&) {
                    // Bob is the loser here, so his Losses is the field to be raised. The whole
                    // match has to fail, leaving Al without his win as well.
                    testing::SetField(d, 2, &WrestlerRecord::Losses, "-1");
                },
                "",
                "\"Bob\"'s Losses is \"-1\", not a whole number from 0 to 32767; correct it in "
                "the wrestler editor (Fed \u25B8 Edit \u25B8 Wrestlers)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A match is decided before it begins: a wrestler whose list cannot serve
// refuses the booking, naming him, whichever wrestler the draws would have
// made attack (so before the first draw), with nothing written.
struct Unservable {
    const char* name;
    // Makes the wrestler's list unable to serve: the stored path, given the folder.
    std::function<std::string(const std::string& dir)> arrange;
    std::string reason;  // after the wrestler's name; @LIST@ stands for the path
    friend void PrintTo(const Unservable& c, std::ostream* os) { *os << c.name; }
};

class UnservableList : public MatchReportTest,
                       public ::testing::WithParamInterface<std::tuple<Unservable, Position>> {};

TEST_P(UnservableList, RefusesEveryBookingWhateverTheDraws) {
    const auto& [c, who] = GetParam();
    const std::string stored = c.arrange(dir.path());
    testing::SetField(doc, who, &WrestlerRecord::MoveListPath, stored);
    WriteFile(dir.File("match.html"), "previous report");
    const FederationDocument before = doc;
    const std::string name = who == 1 ? "\"Al\"" : "\"Bob\"";
    std::string reason = name + c.reason;
    if (size_t at = reason.find("@LIST@"); at != std::string::npos) {
        reason.replace(at, 6, stored);
    }
    // Every draw would have Al attack, or Bob, or each in turn.
    for (const double draw : {0.0, 0.9}) {
        for (const WinnerChoice choice :
             {WinnerChoice::Random, WinnerChoice::Wrestler1, WinnerChoice::Wrestler2}) {
            random.draws.assign(100, draw);
            random.drawn = 0;
            Status status = Play(1, 2, 5, choice);
            ASSERT_FALSE(status.ok());
            EXPECT_EQ(status.reason(), reason);
            EXPECT_EQ(random.drawn, 0);
        }
    }
    random.draws.clear();
    EXPECT_EQ(Report(), "previous report");
    EXPECT_EQ(doc.Wrestlers(), before.Wrestlers());
    EXPECT_EQ(testing::ReadFile(dir.File("power.tbm")), Fixture("power.tbm"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnservableList,
    ::testing::Combine(
        ::testing::Values(
            Unservable{"Missing", [](const std::string& d) { return d + "/gone.tbm"; },
                       "'s move list @LIST@ cannot be opened: No such file or directory"},
            Unservable{"StyleOnly",
                       [](const std::string& d) {
                           WriteFile(d + "/empty.tbm", "Style only\r\n");
                           return d + "/empty.tbm";
                       },
                       "'s move list @LIST@ holds no moves"},
            Unservable{"AFolder",
                       [](const std::string& d) {
                           std::filesystem::create_directory(d + "/lists.tbm");
                           return d + "/lists.tbm";
                       },
                       "'s move list @LIST@ cannot be opened: it is a folder, not a file"},
            Unservable{"Utf8TheSetLacks",
                       [](const std::string& d) {
                           WriteFile(d + "/snow.tbm", "Snow\r\n#A \xE2\x98\x83 #R\r\n");
                           return d + "/snow.tbm";
                       },
                       "'s move list @LIST@ cannot be opened: it is UTF-8 text holding "
                       "characters that Windows-1252, the character set of move list files, "
                       "cannot hold: \"\xE2\x98\x83\" (U+2603 SNOWMAN); keep only characters "
                       "Windows-1252 has and save it as Windows-1252 (ANSI) text"},
            Unservable{"AddressNamingNoFile",
                       [](const std::string& d) { return "file://elsewhere" + d + "/x.tbm"; },
                       "'s move list \"@LIST@\" cannot be opened: it does not name one file on "
                       "this machine; choose the list again with Browse in the wrestler editor "
                       "(Fed \u25B8 Edit \u25B8 Wrestlers)"},
            Unservable{"NoneChosen", [](const std::string&) { return std::string(); },
                       " has no move list; choose one with Browse in the wrestler editor (Fed "
                       "\u25B8 Edit \u25B8 Wrestlers)"}),
        ::testing::Values(Position{1}, Position{2})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == 1 ? "Al" : "Bob");
    });

// Draws 0.9 (Bob attacks); at the draw given, runs `change` first: as if
// another program changed a list while the match was played.
class ChangingRandom : public RandomSource {
  public:
    ChangingRandom(int at, std::function<void()> change) : at_(at), change_(std::move(change)) {}
    double Draw() override {
        if (++drawn == at_) {
            change_();
        }
        return 0.9;
    }
    int drawn = 0;

  private:
    int at_;
    std::function<void()> change_;
};

// A list changed between the check and a move ends the match refused, with
// nothing written or recorded, however far it had got.
TEST_F(MatchReportTest, AListChangedDuringTheMatchRefusesItAndRecordsNothing) {
    const std::string bob = dir.File("flyer.tbm");
    const std::pair<std::function<void()>, std::string> changes[] = {
        {[&] { WriteFile(bob, "High Flyer\r\n"); },
         "\"Bob\"'s move list " + bob + " holds no moves"},
        {[&] { std::filesystem::remove(bob); },
         "\"Bob\"'s move list " + bob + " cannot be opened: No such file or directory"},
    };
    for (const auto& [change, reason] : changes) {
        for (const int at : {1, 6}) {  // before the first move, before the fourth
            WriteFile(bob, Fixture("flyer.tbm"));
            WriteFile(dir.File("match.html"), "previous report");
            const FederationDocument before = doc;
            ChangingRandom changing(at, change);
            Status status =
                GenerateMatchReport(doc, 1, 2, 5, WinnerChoice::Random, changing, dir.path());
            ASSERT_FALSE(status.ok());
            EXPECT_EQ(status.reason(), reason);
            EXPECT_EQ(Report(), "previous report");
            EXPECT_EQ(doc.Wrestlers(), before.Wrestlers());
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                    std::filesystem::directory_iterator()),
                      std::filesystem::exists(bob) ? 3 : 2);  // no temporary report left
        }
    }
}

// The counts a result can change are checked before the match as well:
// whichever wrestler the draw would make win, a count that cannot grow
// refuses it; a count the result cannot change does not.
TEST_F(MatchReportTest, ACountThatCannotGrowRefusesBeforeTheMatch) {
    testing::SetField(doc, 2, &WrestlerRecord::Wins, "lots");
    for (const double draw : {0.0, 0.9}) {
        random.draws.assign(100, draw);
        random.drawn = 0;
        Status status = Play(1, 2, 3, WinnerChoice::Random);
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.reason(),
                  "\"Bob\"'s Wins is \"lots\", not a whole number from 0 to 32767; correct it "
                  "in the wrestler editor (Fed \u25B8 Edit \u25B8 Wrestlers)");
        EXPECT_EQ(random.drawn, 0);
    }
    EXPECT_EQ(doc.Wrestler(1).Wins, "0");
    // Named the winner, Al gains a win and Bob a loss; Bob's Wins stays.
    random.draws.assign(6, 0.0);  // Al attacks with his first move, three times
    ASSERT_TRUE(Play(1, 2, 3, WinnerChoice::Wrestler1).ok());
    EXPECT_EQ(doc.Wrestler(1).Wins, "1");
    EXPECT_EQ(doc.Wrestler(2).Losses, "1");
    EXPECT_EQ(doc.Wrestler(2).Wins, "lots");
}

// The texts must match to the letter, capitals and space included. Anything else gives no value,
// not a fallback to Random.
TEST(WinnerChoice, OnlyTheThreeChoicesParse) {
    EXPECT_EQ(ParseWinnerChoice("Random"), WinnerChoice::Random);
    EXPECT_EQ(ParseWinnerChoice("Wrestler 1"), WinnerChoice::Wrestler1);
    EXPECT_EQ(ParseWinnerChoice("Wrestler 2"), WinnerChoice::Wrestler2);
    EXPECT_EQ(ParseWinnerChoice("random"), std::nullopt);
    EXPECT_EQ(ParseWinnerChoice("Wrestler 3"), std::nullopt);
    EXPECT_EQ(ParseWinnerChoice(""), std::nullopt);
}

}  // namespace
}  // namespace tarrowby
