// Loading and saving federations of realistic records at 1k, 4k, 16k and
// 32767 wrestlers and titles, each against its floor measured in the same
// run, written here with nothing of the program's: for a load, one bare read
// of the same bytes; for a save, a bare write, fsync and rename of the same
// bytes; for the formatting alone, copying the same bytes. The memory a
// loaded document holds is set beside the file's size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "bare_replace.h"
#include "compare.h"
#include "core/document/federation_file.h"
#include "core/platform/file_system.h"
#include "heap_counter.h"
#include "realistic.h"
#include "scratch_files.h"

namespace tarrowby {
namespace {

struct Federation {
    testing::TempDir folder;
    std::string path;
    std::string floorPath;
    std::string bytes;
    FederationDocument doc;

    // The document is the file loaded, as a user's Save follows an Open.
    explicit Federation(int count)
        : path(folder.File("federation.tbf")), floorPath(folder.File("floor.tbf")) {
        if (!FormatFederationFile(bench::RealisticFederation(count), bytes).ok() ||
            !WriteFileAtomically(path, bytes).ok() || !LoadFederationFile(doc, path).ok()) {
            throw std::runtime_error("cannot write the federation");
        }
    }
};

// The bare read: open, read to the end into a buffer of the file's size,
// close.
bool BareRead(const std::string& path, std::string& buffer) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        return false;
    }
    buffer.resize(static_cast<size_t>(st.st_size));
    size_t filled = 0;
    for (ssize_t n; (n = ::read(fd, buffer.data() + filled, buffer.size() - filled)) > 0;) {
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    return filled == buffer.size();
}

// The load alone, on memory the allocator hands back warm from one run to
// the next. File > Open as a user meets it, in a fresh program on memory
// never touched before, is timed by tarrowby_open_bench.
void BM_Load(benchmark::State& state) {
    Federation& federation = bench::OfSize<Federation>(static_cast<int>(state.range(0)));
    const int64_t size = static_cast<int64_t>(federation.bytes.size());
    std::string read;
    Compare(
        state, size,
        [&] {
            if (!BareRead(federation.path, read)) {
                state.SkipWithError("read failed");
            }
        },
        [&] {
            FederationDocument doc;
            if (!LoadFederationFile(doc, federation.path).ok()) {
                state.SkipWithError("load failed");
            }
        });
    // What the loaded document holds, beside the file's size.
    const size_t before = bench::HeapLive();
    auto doc = std::make_unique<FederationDocument>();
    (void)LoadFederationFile(*doc, federation.path);
    const size_t held = bench::HeapLive() - before;
    state.counters["memory_ratio"] = static_cast<double>(held) / static_cast<double>(size);
    state.counters["file_mb"] = static_cast<double>(size) / (1 << 20);
}
BENCHMARK(BM_Load)->Apply(AtEverySize);

// Save again and again on warm memory, as the third and later Saves after
// an Open run (BM_SaveAfterOpen times the first ones).
void BM_Save(benchmark::State& state) {
    Federation& federation = bench::OfSize<Federation>(static_cast<int>(state.range(0)));
    Compare(
        state, static_cast<int64_t>(federation.bytes.size()),
        [&] {
            if (!bench::BareReplace(federation.folder.path(), federation.floorPath,
                                    federation.bytes)) {
                state.SkipWithError("write failed");
            }
        },
        [&] {
            if (!SaveFederationFile(federation.doc, federation.path).ok()) {
                state.SkipWithError("save failed");
            }
        });
}
BENCHMARK(BM_Save)->Apply(AtEverySize);

// The formatting alone, which the disk flush of a save would hide.
void BM_Format(benchmark::State& state) {
    Federation& federation = bench::OfSize<Federation>(static_cast<int>(state.range(0)));
    std::string copy;
    Compare(
        state, static_cast<int64_t>(federation.bytes.size()),
        [&] {
            copy.assign(federation.bytes);
            benchmark::DoNotOptimize(copy.data());
        },
        [&] {
            std::string bytes;
            if (!FormatFederationFile(federation.doc, bytes).ok()) {
                state.SkipWithError("format failed");
            }
            benchmark::DoNotOptimize(bytes.data());
        });
}
BENCHMARK(BM_Format)->Apply(AtEverySize);

// Opening a second file over a loaded one: the most the heap holds at once,
// beside the old document, the new one and one file's bytes.
void BM_OpenOverAnother(benchmark::State& state) {
    Federation& first = bench::OfSize<Federation>(kMaxCount);
    testing::TempDir folder;
    const std::string second = folder.File("second.tbf");
    std::string bytes;
    (void)FormatFederationFile(bench::RealisticFederation(kMaxCount, 2), bytes);
    (void)WriteFileAtomically(second, bytes);
    double peakRatio = 0;
    for (auto _ : state) {
        const size_t start = bench::HeapLive();
        FederationDocument doc;
        (void)LoadFederationFile(doc, first.path);
        const size_t oldHeld = bench::HeapLive() - start;
        // The second file is read aside, then takes the old one's place, as
        // Open does it.
        bench::ResetHeapPeak();
        FederationTables tables;
        (void)ReadFederationFile(second, tables);
        (void)doc.ReplaceTables(std::move(tables));
        const size_t peak = bench::HeapPeak() - start;
        const size_t newHeld = bench::HeapLive() - start;
        peakRatio =
            static_cast<double>(peak) / static_cast<double>(oldHeld + newHeld + bytes.size());
    }
    state.counters["peak_over_bound"] = peakRatio;
}
BENCHMARK(BM_OpenOverAnother)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarrowby
