#include "core/platform/program_folder.h"

#include <unistd.h>

#include <array>

#include "core/platform/file_system.h"

namespace tarrowby {

std::string ExecutableFolder::Path() const {
    std::array<char, 4096> buffer{};
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) {
        return ".";
    }
    return FolderOf(std::string(buffer.data(), static_cast<size_t>(n)));
}

}  // namespace tarrowby
