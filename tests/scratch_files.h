#pragma once

#include <string>

namespace tarrowby::testing {

// What the tests, the benchmarks and the fuzz targets all need of real
// files: a folder of their own, and bytes written and read plainly (not
// through the code under test). Failures throw std::runtime_error.

// A fresh folder under `base` (the system's temporary folder when empty),
// removed with everything in it when the object goes.
class TempDir {
  public:
    explicit TempDir(const std::string& base = {});
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace tarrowby::testing
