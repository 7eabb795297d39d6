#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace tarrowby {

// Times `floor` (the baseline: the bare file reads and writes) and
// `measured` alternately in every iteration, so both run under the same
// conditions, and reports the ratio measured / floor.
template <class Floor, class Measured>
void Compare(benchmark::State& state, size_t bytesPerIteration, Floor floor, Measured measured) {
    using Clock = std::chrono::steady_clock;
    double floorSeconds = 0;
    double measuredSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        floor();
        floorSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        measured();
        measuredSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = measuredSeconds / floorSeconds;
    if (bytesPerIteration > 0) {
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytesPerIteration));
    }
}

}  // namespace tarrowby
