// The main window as a user meets it in a freshly started program, each
// measurement a new process (window_probe), the program and its floor
// alternated in the same run:
//
// - Start-up: from starting the process to the main window's first paint,
//   against a fresh process showing a bare QMainWindow of the same menus
//   and controls.
// - Save from the key: the largest federation (32767 wrestlers and titles)
//   opened, then Ctrl+S pressed on the main window, timed until the save is
//   done and the window repainted, for the first, second and third Save;
//   against a fresh process whose bare main window does, on Ctrl+S, a bare
//   write + fsync + rename of the same bytes and repaints.
//
// Each prints the minimum and the median of its runs for both and their
// ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/document/records.h"
#include "fresh_program.h"

namespace tarrowby {
namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Puts the minimum and the median of the program's and the floor's runs
// and their ratios in the counters, under `name`.
void Report(benchmark::State& state, const std::string& name, const std::vector<double>& program,
            const std::vector<double>& floor) {
    const double programMin = *std::min_element(program.begin(), program.end());
    const double floorMin = *std::min_element(floor.begin(), floor.end());
    state.counters[name + "program_min_ms"] = programMin;
    state.counters[name + "program_median_ms"] = Median(program);
    state.counters[name + "floor_min_ms"] = floorMin;
    state.counters[name + "floor_median_ms"] = Median(floor);
    state.counters[name + "ratio_min"] = programMin / floorMin;
    state.counters[name + "ratio_median"] = Median(program) / Median(floor);
}

// One start of a probe: milliseconds from starting it to its main(), to its
// QApplication made and to the end of its first paint.
struct Start {
    std::vector<double> toMain;
    std::vector<double> toApp;
    std::vector<double> toPaint;

    void Run(const char* mode) {
        Clock::time_point started;
        const bench::Figures figures = bench::RunProbe(TARROWBY_WINDOW_PROBE, {mode}, &started);
        const double from = static_cast<double>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch())
                .count());
        toMain.push_back((figures.at("main_ns") - from) / 1e6);
        toApp.push_back((figures.at("app_ns") - from) / 1e6);
        toPaint.push_back((figures.at("painted_ns") - from) / 1e6);
    }
};

void BM_StartUp(benchmark::State& state) {
    Start program;
    Start floor;
    bool floorFirst = true;
    for (auto _ : state) {
        if (floorFirst) {
            floor.Run("bare-start");
        }
        program.Run("start");
        if (!floorFirst) {
            floor.Run("bare-start");
        }
        floorFirst = !floorFirst;
        state.SetIterationTime(program.toPaint.back() / 1000);
    }
    Report(state, "", program.toPaint, floor.toPaint);
    // What of it is the process's start and Qt's (medians).
    state.counters["program_to_main_ms"] = Median(program.toMain);
    state.counters["program_to_app_ms"] = Median(program.toApp);
    state.counters["floor_to_main_ms"] = Median(floor.toMain);
    state.counters["floor_to_app_ms"] = Median(floor.toApp);
    state.counters["goal"] = 1.3;
}
BENCHMARK(BM_StartUp)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveFromTheKey(benchmark::State& state) {
    bench::FederationFile& file = bench::OfSize<bench::FederationFile>(kMaxCount);
    std::vector<double> program[3];
    std::vector<double> floor[3];
    auto run = [&](const char* mode, std::vector<double>* into) {
        const bench::Figures figures = bench::RunProbe(TARROWBY_WINDOW_PROBE, {mode, file.path});
        for (int k = 0; k < 3; ++k) {
            into[k].push_back(figures.at("ms" + std::to_string(k + 1)));
        }
    };
    bool floorFirst = true;
    for (auto _ : state) {
        if (floorFirst) {
            run("bare-save", floor);
        }
        run("save", program);
        if (!floorFirst) {
            run("bare-save", floor);
        }
        floorFirst = !floorFirst;
        state.SetIterationTime(program[0].back() / 1000);
    }
    for (int k = 0; k < 3; ++k) {
        Report(state, "save" + std::to_string(k + 1) + "_", program[k], floor[k]);
    }
    state.counters["goal"] = 1.5;
    state.counters["file_mb"] = file.bytes / (1 << 20);
}
BENCHMARK(BM_SaveFromTheKey)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarrowby
