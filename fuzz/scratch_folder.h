#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "scratch_files.h"

namespace tarrowby::fuzz {

// A folder for the files of the inputs, in memory where the system has a
// memory-backed file system (/dev/shm), so real files cost little. Removed
// with the process.
class ScratchFolder : public testing::TempDir {
  public:
    ScratchFolder();

    // Removes the named files, where they are.
    void Remove(std::initializer_list<const char*> names) const;
    // The names of what it holds, sorted.
    std::vector<std::string> Names() const;
};

// Stops the run, saying why, so the fuzzer keeps the input.
[[noreturn]] void Fail(const char* why);

}  // namespace tarrowby::fuzz
