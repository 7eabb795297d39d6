#include "core/names/key_sort.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tarrowby {
namespace {

// Runs this short are finished by insertion, which costs less than a pass
// of counting.
constexpr std::ptrdiff_t kShortRun = 32;

// A run of indices whose keys agree before `depth` and still need ordering.
struct Run {
    std::uint32_t* first;
    std::uint32_t* last;
    size_t depth;
};

// The bucket of key i at `depth`: 0 once the key has ended, else its byte
// plus one.
size_t BucketOf(const PackedKeys& packed, std::uint32_t i, size_t depth) {
    const std::string_view key = packed.Key(i);
    return depth < key.size() ? static_cast<unsigned char>(key[depth]) + size_t{1} : 0;
}

void InsertionSort(const PackedKeys& packed, const Run& run) {
    for (std::uint32_t* next = run.first + 1; next < run.last; ++next) {
        const std::uint32_t index = *next;
        const std::string_view key = packed.Key(index).substr(run.depth);
        std::uint32_t* at = next;
        // Strictly greater moves aside, so equal keys keep their order.
        while (at > run.first && packed.Key(at[-1]).substr(run.depth) > key) {
            *at = at[-1];
            --at;
        }
        *at = index;
    }
}

}  // namespace

std::vector<std::uint32_t> SortByKeys(const PackedKeys& packed) {
    std::vector<std::uint32_t> order(packed.Count());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::vector<std::uint32_t> scratch(order.size());
    // An explicit stack, as deep as the runs waiting, not as the keys are
    // long: a name of thousands of letters makes a key as long.
    std::vector<Run> runs = {{order.data(), order.data() + order.size(), 0}};
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        if (run.last - run.first <= kShortRun) {
            InsertionSort(packed, run);
            continue;
        }
        std::array<size_t, 258> start = {};
        for (const std::uint32_t* i = run.first; i < run.last; ++i) {
            ++start[BucketOf(packed, *i, run.depth) + 1];
        }
        std::partial_sum(start.begin(), start.end(), start.begin());
        // Stable: each bucket takes its indices in the order they came.
        std::array<size_t, 258> next = start;
        for (const std::uint32_t* i = run.first; i < run.last; ++i) {
            scratch[next[BucketOf(packed, *i, run.depth)]++] = *i;
        }
        std::copy(scratch.begin(), scratch.begin() + (run.last - run.first), run.first);
        // Keys that ended (bucket 0) are equal and stay in order; every
        // other bucket is ordered on the next byte.
        for (size_t bucket = 1; bucket < 257; ++bucket) {
            if (start[bucket + 1] - start[bucket] > 1) {
                runs.push_back(
                    {run.first + start[bucket], run.first + start[bucket + 1], run.depth + 1});
            }
        }
    }
    return order;
}

}  // namespace tarrowby
