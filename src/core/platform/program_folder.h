#pragma once

#include <string>

namespace tarrowby {

// The folder that holds the program: file dialogs start there and the match
// report is written there. Tests give a temporary folder.
class ProgramFolder {
  public:
    virtual ~ProgramFolder() = default;
    virtual std::string Path() const = 0;
};

// The folder of the running executable.
class ExecutableFolder : public ProgramFolder {
  public:
    std::string Path() const override;
};

// A fixed folder.
class FixedFolder : public ProgramFolder {
  public:
    explicit FixedFolder(std::string path) : path_(std::move(path)) {}
    std::string Path() const override { return path_; }

  private:
    std::string path_;
};

}  // namespace tarrowby
