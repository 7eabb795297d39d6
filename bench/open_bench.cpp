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
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/document/federation_file.h"
#include "realistic.h"
#include "scratch_files.h"

extern char** environ;

namespace tarrowby {
namespace {

// What the probe printed: "name value" lines.
using Figures = std::map<std::string, double>;

Figures RunProbe(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string probe = TARROWBY_OPEN_PROBE;
    argv.push_back(probe.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Qt's notes about the offscreen platform are not the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the probe failed");
    }
    Figures figures;
    std::istringstream lines(text);
    std::string name;
    double value = 0;
    while (lines >> name >> value) {
        figures[name] = value;
    }
    return figures;
}

struct FederationFile {
    testing::TempDir folder;
    std::string path;
    double bytes = 0;

    explicit FederationFile(int count) : path(folder.File("federation.tbf")) {
        if (!SaveFederationFile(bench::RealisticFederation(count), path).ok()) {
            throw std::runtime_error("cannot write the federation");
        }
        bytes = static_cast<double>(std::filesystem::file_size(path));
    }
};

FederationFile& OfSize(int count) {
    static std::map<int, std::unique_ptr<FederationFile>> made;
    auto& file = made[count];
    if (!file) {
        file = std::make_unique<FederationFile>(count);
    }
    return *file;
}

void BM_OpenInFreshProgram(benchmark::State& state) {
    FederationFile& file = OfSize(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_OpenInFreshProgram)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(kMaxCount)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_OpenTenTimes(benchmark::State& state) {
    FederationFile& file = OfSize(kMaxCount);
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
