#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/status.h"

namespace tarrowby {

// A save that writes a file in place (a file with other names, or one in a
// folder that takes no new file) first keeps the bytes it is about to write,
// flushed to disk, in the user's own folder: named for the file (its device
// and inode) and holding the file's path. Only once the file holds those
// bytes whole and flushed is the copy removed. A program stopped in between
// leaves the copy, and the file perhaps part written; the next Open of the
// file, or the next start, finds the copy and offers to finish the save.

// Where the copies are kept: a hidden folder inside the user's own folder
// for the program (see UserDataFolder).
std::string UnfinishedSavesFolder();

// The file a save is about to write in place: its path, the descriptor
// it is open at, and what it holds now.
struct InPlaceTarget {
    std::string path;
    int fd = -1;
    std::string_view before;
};

// The path of the copy kept for the file of this device (as stat gives it)
// and inode.
std::string KeptCopyPath(std::uint64_t device, std::uint64_t inode);

struct KeptCopy {
    std::string path;
    bool replacedEarlier = false;  // it took the place of a copy an earlier save kept
};

// Keeps `after`, the bytes about to be written into the file, whole and
// flushed to disk with its name before this returns Ok; the reason when it
// cannot. A copy kept by an earlier save of the file is replaced whole, so
// there is one at every moment.
Status KeepUnfinishedSave(const InPlaceTarget& target, std::string_view after, KeptCopy& kept);

// Removes the copy, once the file holds its bytes (or its old ones again).
void ForgetUnfinishedSave(const std::string& kept);

// A save that did not finish: its bytes, kept whole, and the file they
// were for.
struct UnfinishedSave {
    std::string kept;            // the copy's path
    std::string path;            // the file, as the save named it
    std::string bytes;           // what the save was writing
    bool fileUntouched = false;  // the file still holds what it held before that save
};

// The unfinished save of the file at `path`, when a copy is kept for it
// and the file does not already hold its bytes. A copy the file holds
// already (the save was stopped just before it removed the copy) is
// removed on the way, and so is a damaged one.
std::optional<UnfinishedSave> FindUnfinishedSave(const std::string& path);

// Every unfinished save of the running user whose file is still the file
// it was for, found as FindUnfinishedSave finds one. A copy whose file has
// gone, or has been replaced by another file since, is left alone.
std::vector<UnfinishedSave> FindUnfinishedSaves();

// Finishes it: writes its bytes into its file as any save would, then
// removes the copy. On failure the copy stays.
Status FinishUnfinishedSave(const UnfinishedSave& save);

}  // namespace tarrowby
