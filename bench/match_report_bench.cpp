// A 32767-move match against its floor: per move, one open, read and close
// of the attacker's move list, plus writing a report of the same size with a
// bare write, fsync and rename. Lists of 10, 200 and 5000 lines.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "bare_replace.h"
#include "compare.h"
#include "core/match/match_report.h"
#include "core/platform/file_system.h"
#include "realistic.h"
#include "scratch_files.h"

namespace tarrowby {
namespace {

// The bare read: open, read to the end into a buffer of the file's size,
// close.
void ReadOnce(const std::string& path, std::string& buffer) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    size_t filled = 0;
    for (ssize_t n; (n = ::read(fd, buffer.data() + filled, buffer.size() - filled)) > 0;) {
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    benchmark::DoNotOptimize(buffer.data());
}

void BM_Match(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    testing::TempDir folder;
    const std::string list = folder.File("power.tbm");
    const std::string listBytes = bench::RealisticMoveList(lines);
    if (!WriteFileAtomically(list, listBytes).ok()) {
        state.SkipWithError("cannot write the move list");
        return;
    }
    FederationDocument doc = bench::RealisticFederation(2);
    for (Position p : {1, 2}) {
        WrestlerRecord wrestler = doc.Wrestler(p);
        wrestler.MoveListPath = list;
        doc.SetWrestler(p, std::move(wrestler));
    }
    SystemRandomSource random;

    // A report the size of a real one, from a match played beforehand.
    if (!GenerateMatchReport(doc, 1, 2, kMaxCount, WinnerChoice::Random, random, folder.path())
             .ok()) {
        state.SkipWithError("the match failed");
        return;
    }
    std::string report;
    (void)ReadWholeFile(folder.File("match.html"), report);
    std::string buffer(listBytes.size() + 1, '\0');

    Compare(
        state, 0,
        [&] {
            for (int k = 0; k < kMaxCount; ++k) {
                ReadOnce(list, buffer);
            }
            benchmark::DoNotOptimize(
                bench::BareReplace(folder.path(), folder.File("floor.html"), report));
        },
        [&] {
            MatchResult result;
            if (!PlayMatch(doc, 1, 2, kMaxCount, WinnerChoice::Random, random, folder.path(),
                           result)
                     .ok()) {
                state.SkipWithError("the match failed");
            }
        });
    state.counters["list_lines"] = lines;
}
BENCHMARK(BM_Match)
    ->Arg(10)
    ->Arg(200)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace tarrowby
