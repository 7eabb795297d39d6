// A 32767-move match against its floor: reading the attacker's move list once
// per move and writing a report of the same size, and nothing else.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "compare.h"
#include "core/match/match_report.h"
#include "core/platform/file_system.h"

namespace tarrowby {
namespace {

struct LongestMatch {
    std::string folder;
    std::string list;
    FederationDocument doc;
    SystemRandomSource random;

    LongestMatch() {
        char pattern[] = "/tmp/tarrowby-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        list = folder + "/power.tbm";
        std::string bytes = "Power\r\n";
        for (int i = 0; i < 40; ++i) {
            bytes +=
                "#A hits #R with power move number " + std::to_string(i) + ", what a shot!\r\n";
        }
        (void)WriteFileAtomically(list, bytes);
        for (const char* name : {"Al", "Bob"}) {
            WrestlerRecord w;
            w.Name = name;
            w.MoveListPath = list;
            (void)doc.AddWrestler(w);
        }
    }
    ~LongestMatch() {
        ::unlink(list.c_str());
        ::unlink((folder + "/match.html").c_str());
        ::rmdir(folder.c_str());
    }
};

void BM_LongestMatch(benchmark::State& state) {
    static LongestMatch match;
    std::string report;
    Compare(
        state, 0,
        [&] {
            std::string bytes;
            for (int k = 0; k < kMaxCount; ++k) {
                benchmark::DoNotOptimize(ReadWholeFile(match.list, bytes));
            }
            if (report.empty()) {
                report = std::string(static_cast<size_t>(kMaxCount) * 90, 'x');
            }
            benchmark::DoNotOptimize(WriteFileAtomically(match.folder + "/floor.html", report));
        },
        [&] {
            match.doc.Wrestler(1).Wins = "0";
            match.doc.Wrestler(2).Wins = "0";
            match.doc.Wrestler(1).Losses = "0";
            match.doc.Wrestler(2).Losses = "0";
            if (!GenerateMatchReport(match.doc, 1, 2, kMaxCount, WinnerChoice::Random, match.random,
                                     match.folder)
                     .ok()) {
                state.SkipWithError("match failed");
            }
        });
    ::unlink((match.folder + "/floor.html").c_str());
}
BENCHMARK(BM_LongestMatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarrowby
