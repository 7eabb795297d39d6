#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "core/document/records.h"

namespace tarrowby {

// The four sizes every table of the README shows, each timed by hand in
// milliseconds for at least two seconds.
inline void AtEverySize(benchmark::internal::Benchmark* benchmark) {
    for (int count : {1000, 4000, 16000, kMaxCount}) {
        benchmark->Arg(count);
    }
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

// Compares the program's work with its floor (the bare reads and writes,
// or the bare widgets, the same work can never go below), run alternately
// in every iteration so both run under the same conditions. Each of
// `floor` and `program` does one round of its work and gives the seconds
// its timed part took (what it prepares or tidies away is not timed). The
// time column is the program's alone; the counters give both figures and
// their ratio.
template <class Floor, class Program>
void CompareTimed(benchmark::State& state, int64_t bytesPerIteration, Floor floor,
                  Program program) {
    double floorSeconds = 0;
    double programSeconds = 0;
    bool floorFirst = true;
    for (auto _ : state) {
        double floorTime = 0;
        double programTime = 0;
        if (floorFirst) {
            floorTime = floor();
            programTime = program();
        } else {
            programTime = program();
            floorTime = floor();
        }
        floorFirst = !floorFirst;
        floorSeconds += floorTime;
        programSeconds += programTime;
        state.SetIterationTime(programTime);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["program_ms"] = programSeconds * 1000 / n;
    state.counters["floor_ms"] = floorSeconds * 1000 / n;
    state.counters["ratio"] = programSeconds / floorSeconds;
    if (bytesPerIteration > 0) {
        state.SetBytesProcessed(state.iterations() * bytesPerIteration);
    }
}

// The seconds `work` takes.
template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// As CompareTimed, each of `floor` and `program` timed as a whole.
template <class Floor, class Program>
void Compare(benchmark::State& state, int64_t bytesPerIteration, Floor floor, Program program) {
    CompareTimed(
        state, bytesPerIteration, [&] { return SecondsOf(floor); },
        [&] { return SecondsOf(program); });
}

}  // namespace tarrowby
