#pragma once

#include <string>

namespace tarrowby {

// The program's own folder: file dialogs start there and the match report
// is written there. Tests give a temporary folder.
class ProgramFolder {
  public:
    virtual ~ProgramFolder() = default;
    virtual std::string Path() const = 0;
};

// The folder of the program's executable when its user may write there (a
// build folder, a copy kept in a home folder), as it always was. Where the
// user may not (an installed copy, in /usr/bin say), the user's own folder
// for the program's files, $XDG_DATA_HOME/tarrowby or, without it,
// ~/.local/share/tarrowby, made when first needed.
class ExecutableFolder : public ProgramFolder {
  public:
    // The running executable's.
    ExecutableFolder();
    // That executable's (tests).
    explicit ExecutableFolder(std::string executable);

    std::string Path() const override;

  private:
    std::string executable_;
};

// The user's own folder for the program's files, from the environment
// ($XDG_DATA_HOME, else $HOME/.local/share), whether it exists or not.
std::string UserDataFolder();

// A fixed folder.
class FixedFolder : public ProgramFolder {
  public:
    explicit FixedFolder(std::string path) : path_(std::move(path)) {}
    std::string Path() const override { return path_; }

  private:
    std::string path_;
};

}  // namespace tarrowby
