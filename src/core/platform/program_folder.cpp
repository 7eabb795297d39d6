#include "core/platform/program_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "core/platform/file_system.h"

namespace tarrowby {
namespace {

std::string RunningExecutable() {
    std::array<char, 4096> buffer{};
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return n > 0 ? std::string(buffer.data(), static_cast<size_t>(n)) : std::string("./tarrowby");
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return home;
    }
    const struct passwd* user = ::getpwuid(::geteuid());
    return user && user->pw_dir ? user->pw_dir : "/tmp";
}

}  // namespace

void MakeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = slash == std::string::npos ? folder : folder.substr(0, slash);
        ::mkdir(part.c_str(), 0700);
        if (slash == std::string::npos) {
            break;
        }
    }
}

ExecutableFolder::ExecutableFolder() : executable_(RunningExecutable()) {}

ExecutableFolder::ExecutableFolder(std::string executable) : executable_(std::move(executable)) {}

std::string ExecutableFolder::Path() const {
    const std::string folder = FolderOf(executable_);
    if (!IsInstalledCopy(executable_) &&
        ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0) {
        return folder;
    }
    const std::string own = UserDataFolder();
    MakeFolders(own);
    return own;
}

bool IsInstalledCopy(const std::string& executable) {
    const std::string prefix = FolderOf(FolderOf(executable));
    const std::string entry = prefix + "/share/applications/example.tarrowby.Tarrowby.desktop";
    struct stat st {};
    return ::stat(entry.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string UserDataFolder() {
    // Only an absolute path counts, as the desktop's rules say.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::string(data) + "/tarrowby";
    }
    return HomeFolder() + "/.local/share/tarrowby";
}

}  // namespace tarrowby
