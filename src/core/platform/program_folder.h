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

// The folder of the program's executable when that is a copy run where it
// was built or unpacked and its user may write there, as it always was.
// An installed copy (see IsInstalledCopy), whoever runs it, root included,
// and a copy whose folder its user may not write use the user's own folder
// for the program's files: $XDG_DATA_HOME/tarrowby or, without it,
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

// Whether `executable` lies in an install tree: its folder's parent (the
// prefix, /usr for /usr/bin/tarrowby) holds the desktop entry that is
// installed with the program, share/applications/example.tarrowby.Tarrowby.desktop,
// as every install (the package, cmake --install, any prefix) puts it.
bool IsInstalledCopy(const std::string& executable);

// The user's own folder for the program's files, from the environment
// ($XDG_DATA_HOME, else $HOME/.local/share, else the home folder the
// password database gives), whether it exists or not.
std::string UserDataFolder();

// Makes `folder` and the folders above it that are missing, for this user
// only, as the desktop's rules for these folders ask. Best effort: a folder
// that cannot be made shows itself when it is used.
void MakeFolders(const std::string& folder);

// A fixed folder.
class FixedFolder : public ProgramFolder {
  public:
    explicit FixedFolder(std::string path) : path_(std::move(path)) {}
    std::string Path() const override { return path_; }

  private:
    std::string path_;
};

}  // namespace tarrowby
