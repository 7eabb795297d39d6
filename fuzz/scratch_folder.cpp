/*
 * Keeps the fuzz targets' files in a scratch folder and aborts the process when a check fails.
 */
#include "scratch_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tarrowby::fuzz {

ScratchFolder::ScratchFolder()
    : TempDir(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::string()) {}

// A name that isn't there is passed over, as on the first input.
void ScratchFolder::Remove(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
        ::unlink(File(name).c_str());
    }
}

std::vector<std::string> ScratchFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path())) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, and callers compare against a sorted list.
    std::sort(names.begin(), names.end());
    return names;
}

void Fail(const char* why) {
    std::fprintf(stderr, "fuzz check failed: %s\n", why);
    std::abort();
}

}  // namespace tarrowby::fuzz
