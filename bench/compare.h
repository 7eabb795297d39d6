#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace tarrowby {

// Times the program's work and its floor (the bare reads and writes, or the
// bare widgets, the same work can never go below) alternately in every
// iteration, so both run under the same conditions. The time column is the
// program's alone; the counters give both figures and their ratio.
template <class Floor, class Program>
void Compare(benchmark::State& state, int64_t bytesPerIteration, Floor floor, Program program) {
    using Clock = std::chrono::steady_clock;
    double floorSeconds = 0;
    double programSeconds = 0;
    bool floorFirst = true;
    for (auto _ : state) {
        double floorTime = 0;
        double programTime = 0;
        auto time = [](auto&& work) {
            const auto start = Clock::now();
            work();
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        if (floorFirst) {
            floorTime = time(floor);
            programTime = time(program);
        } else {
            programTime = time(program);
            floorTime = time(floor);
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

}  // namespace tarrowby
