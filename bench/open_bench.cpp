// File > Open as a user meets it: every measurement starts a fresh program
// (open_probe), which shows the main window and opens a federation of
// realistic records, so the Open runs on memory never touched before, the
// way it does for a user. Its floor, measured in the same run and the same
// way, is a fresh program that reads the same bytes into new memory. At
// 1k, 4k, 16k and 32767 wrestlers and titles, to show how it scales.
//
// Then the resident memory of a program that opens the largest file ten
// times in a row, after the tenth Open beside after the first.
#include <benchmark/benchmark.h>

#include "compare.h"
#include "core/document/records.h"
#include "fresh_program.h"

namespace tarrowby {
namespace {

using bench::FederationFile;
using bench::Figures;
using bench::OfSize;

bench::Figures RunProbe(const std::vector<std::string>& arguments) {
    return bench::RunProbe(TARROWBY_OPEN_PROBE, arguments);
}

void BM_OpenInFreshProgram(benchmark::State& state) {
    FederationFile& file = OfSize<FederationFile>(static_cast<int>(state.range(0)));
    double floor = 0;
    double open = 0;
    for (auto _ : state) {
        const double read = RunProbe({"read", file.path}).at("ms");
        const double opened = RunProbe({"open", file.path}).at("ms");
        floor += read;
        open += opened;
        state.SetIterationTime(opened / 1000);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["program_ms"] = open / n;
    state.counters["floor_ms"] = floor / n;
    state.counters["ratio"] = open / floor;
    state.counters["goal"] = 3;
    state.counters["file_mb"] = file.bytes / (1 << 20);
}
BENCHMARK(BM_OpenInFreshProgram)->Apply(AtEverySize);

void BM_OpenTenTimes(benchmark::State& state) {
    FederationFile& file = OfSize<FederationFile>(kMaxCount);
    Figures figures;
    for (auto _ : state) {
        figures = RunProbe({"open", file.path, "10"});
    }
    state.counters["rss_first_mb"] = figures.at("rss_first") / 1024;
    state.counters["rss_tenth_mb"] = figures.at("rss_last") / 1024;
    state.counters["tenth_over_first"] = figures.at("rss_last") / figures.at("rss_first");
    state.counters["goal"] = 1.2;
}
BENCHMARK(BM_OpenTenTimes)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarrowby
