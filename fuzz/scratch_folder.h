#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace tarrowby::fuzz {

// A folder for the files of the inputs, in memory where the system has a
// memory-backed file system (/dev/shm), so real files cost little. Removed
// with the process.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Removes the named files, where they are.
    void Remove(std::initializer_list<const char*> names) const;
    // The names of what it holds, sorted.
    std::vector<std::string> Names() const;

  private:
    std::string path_;
};

// Writes `bytes` to `path` plainly (not through the code under test), or
// stops the run.
void WritePlainly(const std::string& path, const std::string& bytes);

// The file's bytes, read plainly, or stops the run.
std::string ReadPlainly(const std::string& path);

// Stops the run, saying why, so the fuzzer keeps the input.
[[noreturn]] void Fail(const char* why);

}  // namespace tarrowby::fuzz
