#pragma once

#include <cstddef>

namespace tarrowby::bench {

// What the program's C++ allocations hold: the benchmarks replace operator
// new and delete to count them, so memory is measured, not estimated.
size_t HeapLive();
size_t HeapPeak();
// The peak starts again from what is live now.
void ResetHeapPeak();

}  // namespace tarrowby::bench
