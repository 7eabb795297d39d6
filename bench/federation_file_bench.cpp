// Loading and saving the largest federation (32767 wrestlers and 32767
// titles) against the floor: reading or writing the same bytes and nothing
// else. The ratio counter says how many times the floor each one costs.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "compare.h"
#include "core/document/federation_file.h"
#include "core/platform/file_system.h"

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
        (void)doc.ReplaceTables({{FederationRecord{}}, std::move(wrestlers), std::move(titles)});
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

void BM_LoadLargest(benchmark::State& state) {
    LargestFederation& largest = Largest();
    Compare(
        state, largest.bytes.size(),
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
        state, largest.bytes.size(),
        [&] { benchmark::DoNotOptimize(WriteFileAtomically(largest.path, largest.bytes)); },
        [&] {
            if (!SaveFederationFile(largest.doc, largest.path).ok()) {
                state.SkipWithError("save failed");
            }
        });
}
BENCHMARK(BM_SaveLargest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarrowby
