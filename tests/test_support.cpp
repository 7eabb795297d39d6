#include "test_support.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/document/federation_file.h"
#include "core/platform/unfinished_save.h"

namespace tarrowby::testing {
namespace {

// The tests' own folder for what the program keeps for its user
// ($XDG_DATA_HOME), so that no test writes into the home folder of whoever
// runs them. Child processes leave by _exit and never remove it.
class OwnUserData {
  public:
    OwnUserData() { ::setenv("XDG_DATA_HOME", dir_.path().c_str(), 1); }

  private:
    TempDir dir_;
};

const OwnUserData ownUserData;

}  // namespace

std::string FixturePath(const std::string& name) {
    std::string path = TARROWBY_FIXTURES;
    path += '/';
    return path += name;
}

std::string Fixture(const std::string& name) {
    return ReadFile(FixturePath(name));
}

std::string RunUnprivileged(const std::string& folder, const std::function<std::string()>& check) {
    if (::geteuid() != 0) {
        return check();
    }
    const struct passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        return "there is no user nobody to run as";
    }
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        if (::lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
            return "cannot hand " + entry.path().string() + " to nobody";
        }
    }
    if (::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
        return "cannot hand " + folder + " to nobody";
    }
    return RunAsNobody(check);
}

std::string RunAsNobody(const std::function<std::string()>& check) {
    if (::geteuid() != 0) {
        return "not root";
    }
    const struct passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        return "there is no user nobody to run as";
    }
    return RunInChild([&]() -> std::string {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
            ::setuid(nobody->pw_uid) != 0) {
            return "cannot become nobody";
        }
        // A folder of nobody's own for what the program keeps for its user.
        std::string data = std::filesystem::temp_directory_path() / "tarrowby-nobody-XXXXXX";
        if (!::mkdtemp(data.data())) {
            return "cannot make nobody's own folder";
        }
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        std::string result = check();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
        return result;
    });
}

std::string RunInChild(const std::function<std::string()>& check) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return "cannot make a pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const std::string result = check();
        (void)!::write(pipe[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string result;
    char chunk[256];
    for (ssize_t n; (n = ::read(pipe[0], chunk, sizeof chunk)) > 0;) {
        result.append(chunk, static_cast<size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) {
        return "the check in the child process did not finish";
    }
    return result;
}

size_t EntriesIn(const std::string& folder) {
    size_t n = 0;
    std::error_code missing;
    for (auto entry = std::filesystem::directory_iterator(folder, missing);
         entry != std::filesystem::directory_iterator(); ++entry) {
        ++n;
    }
    return n;
}

size_t KeptCopies() {
    return EntriesIn(UnfinishedSavesFolder());
}

double ScriptedRandom::Draw() {
    // Counts draws beyond the script too; those fail the test but return 0.0 so that it can go on.
    ++drawn;
    if (draws.empty()) {
        ADD_FAILURE() << "more random draws than scripted";
        return 0.0;
    }
    double r = draws.front();
    draws.pop_front();
    return r;
}

std::string FixtureIn(const std::string& name, const std::string& folder) {
    std::string bytes = Fixture(name);
    // Each pass replaces one 5-character marker: with folder "/tmp/x", "@DIR@/a" becomes
    // "/tmp/x/a". The search restarts from the beginning, so folder must not contain the marker.
    for (size_t at; (at = bytes.find("@DIR@")) != std::string::npos;) {
        bytes.replace(at, 5, folder);
    }
    return bytes;
}

// The member pointer's class picks the overload. Each edits a copy and stores it through the
// document's setter, keeping the other fields as read.
void SetField(FederationDocument& doc, Position p, std::string WrestlerRecord::*member,
              std::string value) {
    WrestlerRecord record = doc.Wrestler(p);
    record.*member = std::move(value);
    doc.SetWrestler(p, std::move(record));
}

void SetField(FederationDocument& doc, Position p, std::string TitleRecord::*member,
              std::string value) {
    TitleRecord record = doc.Title(p);
    record.*member = std::move(value);
    doc.Set<TitleRecord>(p, std::move(record));
}

void SetField(FederationDocument& doc, Position p, std::string FederationRecord::*member,
              std::string value) {
    FederationRecord record = doc.Fed(p);
    record.*member = std::move(value);
    doc.SetFed(p, std::move(record));
}

Status LoadFederationText(FederationDocument& doc, const std::string& bytes) {
    TempDir dir;
    const std::string path = dir.File("loaded.tbf");
    WriteFile(path, bytes);
    return LoadFederationFile(doc, path);
}

// The last line is ended too: {"a", "b"} gives "a\r\nb\r\n", and an empty list gives "".
std::string CrLf(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\r\n";
    }
    return out;
}

}  // namespace tarrowby::testing
