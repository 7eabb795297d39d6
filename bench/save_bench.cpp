// File > Save as a user runs it, just after File > Open and again and again:
// the first, second and third Save after an Open, each against its floor in
// the same run, a bare write + fsync + rename of the same bytes written here
// with nothing of the program's. Then the memory ten Saves leave behind:
// resident memory, as the system counts it, and the heap.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "bare_replace.h"
#include "compare.h"
#include "core/document/federation_file.h"
#include "heap_counter.h"
#include "realistic.h"
#include "scratch_files.h"

namespace tarrowby {
namespace {

double MinorFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt);
}

struct SavedFile {
    testing::TempDir folder;
    std::string path;
    std::string floorPath;
    std::string bytes;

    explicit SavedFile(int count)
        : path(folder.File("federation.tbf")), floorPath(folder.File("floor.tbf")) {
        if (!FormatFederationFile(bench::RealisticFederation(count), bytes).ok() ||
            !bench::BareReplace(folder.path(), path, bytes) ||
            !bench::BareReplace(folder.path(), floorPath, bytes)) {
            throw std::runtime_error("cannot write the federation");
        }
    }
};

double Seconds(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every iteration opens the file afresh (not timed), then saves it three
// times; each Save and a bare replace of the same bytes take turns, which
// goes first alternating from one iteration to the next.
void BM_SaveAfterOpen(benchmark::State& state) {
    SavedFile& file = bench::OfSize<SavedFile>(static_cast<int>(state.range(0)));
    constexpr int kSaves = 3;
    std::array<double, kSaves> saves{};
    std::array<double, kSaves> floors{};
    std::array<double, kSaves> faults{};
    bool floorFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<FederationDocument>();
        if (!LoadFederationFile(*doc, file.path).ok()) {
            state.SkipWithError("open failed");
            break;
        }
        state.ResumeTiming();
        double first = 0;
        for (int k = 0; k < kSaves; ++k) {
            auto bare = [&] {
                const auto start = std::chrono::steady_clock::now();
                if (!bench::BareReplace(file.folder.path(), file.floorPath, file.bytes)) {
                    state.SkipWithError("bare write failed");
                }
                floors[k] += Seconds(start);
            };
            if (floorFirst) {
                bare();
            }
            const double faultsBefore = MinorFaults();
            const auto start = std::chrono::steady_clock::now();
            if (!SaveFederationFile(*doc, file.path).ok()) {
                state.SkipWithError("save failed");
            }
            const double took = Seconds(start);
            faults[k] += MinorFaults() - faultsBefore;
            saves[k] += took;
            first = k == 0 ? took : first;
            if (!floorFirst) {
                bare();
            }
        }
        floorFirst = !floorFirst;
        state.SetIterationTime(first);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    for (int k = 0; k < kSaves; ++k) {
        const std::string nth = "save" + std::to_string(k + 1);
        state.counters[nth + "_ms"] = saves[k] * 1000 / n;
        state.counters[nth + "_ratio"] = saves[k] / floors[k];
        state.counters[nth + "_faults"] = faults[k] / n;
    }
    state.counters["floor_ms"] = (floors[0] + floors[1] + floors[2]) * 1000 / (kSaves * n);
    state.counters["goal"] = 1.5;
    state.counters["file_mb"] = static_cast<double>(file.bytes.size()) / (1 << 20);
}
BENCHMARK(BM_SaveAfterOpen)->Apply(AtEverySize);

// Where a Save's time goes, beside the whole: making its bytes (finding the
// runs of records copied as they stand, writing the others) with nowhere to
// put them, and the digest of the bytes written.
void BM_SaveParts(benchmark::State& state) {
    SavedFile& file = bench::OfSize<SavedFile>(static_cast<int>(state.range(0)));
    FederationDocument doc;
    if (!LoadFederationFile(doc, file.path).ok()) {
        state.SkipWithError("open failed");
        return;
    }
    double make = 0;
    double digest = 0;
    double save = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(CheckFederationFields(doc));
        make += Seconds(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(DigestOf(file.bytes));
        digest += Seconds(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SaveFederationFile(doc, file.path));
        const double took = Seconds(start);
        save += took;
        state.SetIterationTime(took);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["make_ms"] = make * 1000 / n;
    state.counters["digest_ms"] = digest * 1000 / n;
    state.counters["save_ms"] = save * 1000 / n;
}
BENCHMARK(BM_SaveParts)->Arg(kMaxCount)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a fresh save_probe printed: "name value" lines.
std::map<std::string, double> RunProbe(const std::string& mode, const std::string& path) {
    const std::string command = std::string(TARROWBY_SAVE_PROBE) + " " + mode + " '" + path + "'";
    std::FILE* out = ::popen(command.c_str(), "r");
    if (!out) {
        throw std::runtime_error("cannot start the probe");
    }
    std::map<std::string, double> figures;
    char name[32];
    double value = 0;
    while (std::fscanf(out, "%31s %lf", name, &value) == 2) {
        figures[name] = value;
    }
    if (::pclose(out) != 0) {
        throw std::runtime_error("the probe failed");
    }
    return figures;
}

// The same in a fresh program for every Open (save_probe), so the first
// Save runs on memory never touched before, as a user's first Save does;
// its floor is a fresh program that replaces the file with bare calls.
void BM_SaveInFreshProgram(benchmark::State& state) {
    SavedFile& file = bench::OfSize<SavedFile>(static_cast<int>(state.range(0)));
    std::map<std::string, double> saves;
    std::map<std::string, double> floors;
    bool floorFirst = true;
    for (auto _ : state) {
        std::map<std::string, double> save;
        std::map<std::string, double> bare;
        if (floorFirst) {
            bare = RunProbe("bare", file.floorPath);
        }
        save = RunProbe("save", file.path);
        if (!floorFirst) {
            bare = RunProbe("bare", file.floorPath);
        }
        floorFirst = !floorFirst;
        for (const auto& [name, value] : save) {
            saves[name] += value;
        }
        for (const auto& [name, value] : bare) {
            floors[name] += value;
        }
        state.SetIterationTime(save.at("ms1") / 1000);
    }
    const double n = static_cast<double>(state.iterations());
    for (const char* nth : {"1", "2", "3"}) {
        const std::string ms = std::string("ms") + nth;
        state.counters[std::string("save") + nth + "_ms"] = saves[ms] / n;
        state.counters[std::string("floor") + nth + "_ms"] = floors[ms] / n;
        state.counters[std::string("save") + nth + "_ratio"] = saves[ms] / floors[ms];
    }
    state.counters["rss_saved_over_open"] = saves["rss_saved"] / saves["rss_open"];
    state.counters["goal"] = 1.5;
}
BENCHMARK(BM_SaveInFreshProgram)
    ->Arg(1000)
    ->Arg(kMaxCount)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Resident memory and heap after an Open, and after ten Saves of it.
void BM_MemoryAfterTenSaves(benchmark::State& state) {
    SavedFile& file = bench::OfSize<SavedFile>(kMaxCount);
    double before = 0;
    double after = 0;
    double heapBefore = 0;
    double heapAfter = 0;
    for (auto _ : state) {
        FederationDocument doc;
        if (!LoadFederationFile(doc, file.path).ok()) {
            state.SkipWithError("open failed");
            break;
        }
        before = bench::ResidentBytes();
        heapBefore = static_cast<double>(bench::HeapLive());
        for (int k = 0; k < 10; ++k) {
            if (!SaveFederationFile(doc, file.path).ok()) {
                state.SkipWithError("save failed");
            }
        }
        after = bench::ResidentBytes();
        heapAfter = static_cast<double>(bench::HeapLive());
    }
    state.counters["rss_open_mb"] = before / (1 << 20);
    state.counters["rss_saved_mb"] = after / (1 << 20);
    state.counters["rss_saved_over_open"] = after / before;
    state.counters["heap_open_mb"] = heapBefore / (1 << 20);
    state.counters["heap_saved_mb"] = heapAfter / (1 << 20);
    state.counters["goal"] = 1.05;
}
BENCHMARK(BM_MemoryAfterTenSaves)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarrowby
