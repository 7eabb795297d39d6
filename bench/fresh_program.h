#pragma once

// What the benchmarks of a freshly started program share: starting a probe
// program and reading the figures it prints, and the federation files the
// probes open.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "realistic.h"
#include "scratch_files.h"

namespace tarrowby::bench {

// What a probe printed: "name value" lines.
using Figures = std::map<std::string, double>;

// Starts `probe` with `arguments`, waits for it and gives what it printed;
// throws when it fails. `started`, if given, receives the steady clock just
// before the probe was started.
Figures RunProbe(const std::string& probe, const std::vector<std::string>& arguments,
                 std::chrono::steady_clock::time_point* started = nullptr);

// A realistic federation of `count` wrestlers and `count` titles in a file
// of its own folder.
struct FederationFile {
    testing::TempDir folder;
    std::string path;
    double bytes = 0;

    explicit FederationFile(int count);
};

}  // namespace tarrowby::bench
