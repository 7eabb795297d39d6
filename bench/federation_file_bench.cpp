// Loading and saving the largest federation (32767 wrestlers and 32767
// titles) against the floor: reading or writing the same bytes and nothing
// else. The ratio counter says how many times the floor each one costs.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "document/federation_file.h"
#include "platform/file_system.h"

namespace tarrowby {
namespace {

struct LargestFederation {
    std::string folder;
    std::string path;
    std::string bytes;
    FederationDocument doc;

    LargestFederation() {
        char pattern[] = "/tmp/tarrowby-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        path = folder + "/largest.tbf";
        std::vector<WrestlerRecord> wrestlers(kMaxCount);
        std::vector<TitleRecord> titles(kMaxCount);
        for (int i = 0; i < kMaxCount; ++i) {
            wrestlers[static_cast<size_t>(i)].Name = "Wrestler " + std::to_string(i);
            wrestlers[static_cast<size_t>(i)].Intro =
                "Wrestler " + std::to_string(i) + ", the pride of town, walks to the ring.";
            wrestlers[static_cast<size_t>(i)].MoveListPath = "/home/fed/moves/power.tbm";
            titles[static_cast<size_t>(i)].Title = "Title " + std::to_string(i);
        }
        (void)doc.ReplaceTables({FederationRecord{}}, std::move(wrestlers), std::move(titles));
        (void)FormatFederationFile(doc, bytes);
        (void)WriteFileAtomically(path, bytes);
    }
    ~LargestFederation() {
        ::unlink(path.c_str());
        ::rmdir(folder.c_str());
    }
};

LargestFederation& Largest() {
    static LargestFederation largest;
    return largest;
}

double Seconds(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times `floor` and `measured` alternately in every iteration, so the ratio
// compares them under the same conditions.
template <class Floor, class Measured>
void Compare(benchmark::State& state, Floor floor, Measured measured) {
    double floorSeconds = 0;
    double measuredSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        floor();
        floorSeconds += Seconds(start);
        start = std::chrono::steady_clock::now();
        measured();
        measuredSeconds += Seconds(start);
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = measuredSeconds / floorSeconds;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Largest().bytes.size()));
}

void BM_LoadLargest(benchmark::State& state) {
    LargestFederation& largest = Largest();
    Compare(
        state,
        [&] {
            std::string bytes;
            benchmark::DoNotOptimize(ReadWholeFile(largest.path, bytes));
        },
        [&] {
            FederationDocument doc;
            Status status = LoadFederationFile(doc, largest.path);
            if (!status.ok() || doc.WrestlerCount() != kMaxCount) {
                state.SkipWithError("load failed");
            }
        });
}
BENCHMARK(BM_LoadLargest)->Unit(benchmark::kMillisecond);

void BM_SaveLargest(benchmark::State& state) {
    LargestFederation& largest = Largest();
    Compare(
        state, [&] { benchmark::DoNotOptimize(WriteFileAtomically(largest.path, largest.bytes)); },
        [&] {
            if (!SaveFederationFile(largest.doc, largest.path).ok()) {
                state.SkipWithError("save failed");
            }
        });
}
BENCHMARK(BM_SaveLargest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarrowby
