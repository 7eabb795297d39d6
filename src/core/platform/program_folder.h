#pragma once

#include <sys/types.h>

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
// and a copy whose folder its user may not write keep the user's files and
// the report where the user sees them: UserProgramFolder, made when first
// needed.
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

// The user's documents folder, as `xdg-user-dir DOCUMENTS` names it: the
// XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/ without
// it), "$HOME" standing for the home folder; a folder named there that is
// the home folder itself names none. Else ~/Documents where it exists, else
// the home folder ($HOME, else the one the password database gives).
// Whether it exists or not.
std::string DocumentsFolder();

// "Tarrowby" in the user's documents folder, whether it exists or not.
std::string UserProgramFolder();

// The program's own data, which the user never opens (the copies an
// unfinished save keeps): $XDG_DATA_HOME/tarrowby, else
// $HOME/.local/share/tarrowby (the home folder the password database gives
// without HOME), whether it exists or not.
std::string UserDataFolder();

// The modes MakeFolders makes folders with (less the umask): a folder of
// the user's documents, as any is made; the program's own data, for this
// user only, as the desktop's rules for it ask.
inline constexpr mode_t kVisibleFolder = 0777;
inline constexpr mode_t kPrivateFolder = 0700;

// Makes `folder` and the folders above it that are missing. Best effort: a
// folder that cannot be made shows itself when it is used.
void MakeFolders(const std::string& folder, mode_t mode);

// A fixed folder.
class FixedFolder : public ProgramFolder {
  public:
    explicit FixedFolder(std::string path) : path_(std::move(path)) {}
    std::string Path() const override { return path_; }

  private:
    std::string path_;
};

}  // namespace tarrowby
