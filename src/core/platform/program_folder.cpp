#include "core/platform/program_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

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

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder a line of user-dirs.dirs gives for `key`, as the shell that
// xdg-user-dir runs would read it: KEY="$HOME/name" or KEY="/absolute",
// a backslash taking the character after it as it is. Nothing for another
// line, or a value of another form.
std::optional<std::string> UserDirOn(std::string_view line, std::string_view key,
                                     const std::string& home) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line.substr(start, key.size()) != key ||
        line.substr(start + key.size(), 2) != "=\"") {
        return std::nullopt;
    }
    std::string value;
    bool closed = false;
    for (size_t i = start + key.size() + 2; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            value += line[++i];
        } else if (line[i] == '"') {
            closed = true;
            break;
        } else {
            value += line[i];
        }
    }
    if (!closed) {
        return std::nullopt;
    }
    if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/')) {
        value = home + value.substr(5);
    } else if (value.empty() || value[0] != '/') {
        return std::nullopt;
    }
    while (value.size() > 1 && value.back() == '/') {
        value.pop_back();
    }
    return value;
}

// XDG_DOCUMENTS_DIR as the user's user-dirs.dirs sets it (the last line
// that does, as the shell reads it), else as the environment does.
std::optional<std::string> ConfiguredDocuments(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string file =
        (config && config[0] == '/' ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::optional<std::string> found;
    std::string text;
    if (ReadWholeFile(file, text).ok()) {
        std::string_view rest = text;
        while (!rest.empty()) {
            const size_t end = rest.find('\n');
            if (auto value = UserDirOn(rest.substr(0, end), "XDG_DOCUMENTS_DIR", home)) {
                found = std::move(value);
            }
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    if (!found) {
        if (const char* named = std::getenv("XDG_DOCUMENTS_DIR"); named && named[0] == '/') {
            found = named;
        }
    }
    return found;
}

}  // namespace

void MakeFolders(const std::string& folder, mode_t mode) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = slash == std::string::npos ? folder : folder.substr(0, slash);
        ::mkdir(part.c_str(), mode);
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
    const std::string own = UserProgramFolder();
    MakeFolders(own, kVisibleFolder);
    return own;
}

bool IsInstalledCopy(const std::string& executable) {
    const std::string prefix = FolderOf(FolderOf(executable));
    const std::string entry = prefix + "/share/applications/example.tarrowby.Tarrowby.desktop";
    struct stat st {};
    return ::stat(entry.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string DocumentsFolder() {
    std::string home = HomeFolder();
    while (home.size() > 1 && home.back() == '/') {
        home.pop_back();
    }
    // xdg-user-dirs names a folder the user does not want by the home
    // folder itself.
    if (std::optional<std::string> named = ConfiguredDocuments(home); named && *named != home) {
        return *named;
    }
    if (IsFolder(home + "/Documents")) {
        return home + "/Documents";
    }
    return home;
}

std::string UserDataFolder() {
    // Only an absolute path counts, as the desktop's rules say.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::string(data) + "/tarrowby";
    }
    return HomeFolder() + "/.local/share/tarrowby";
}

std::string UserProgramFolder() {
    const std::string documents = DocumentsFolder();
    return (documents == "/" ? "" : documents) + "/Tarrowby";
}

}  // namespace tarrowby
