// Saves killed at random moments, as a crash or a kill -9 stops them: a
// child process saves a federation over and over (three versions in turn:
// one, the same with edits of the same length, the same shorter) and is
// killed; then what the next Open of the file does is done, and the file
// must be one of the versions whole, with nothing else left beside it or in
// the user's folder. A file left part written counts only when a kept copy
// of the save stands for it, so Open asks before it reads the file.
//
// A few kills of a small federation run with the tests. To measure, set
// TARROWBY_KILLS (kills per case), TARROWBY_KILL_MEGABYTES (the
// federation's size) and TARROWBY_KILL_DISK (a folder on the disk to
// measure), as scripts/kill_saves.sh does; each case prints its figures.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/document/federation_file.h"
#include "core/platform/file_system.h"
#include "core/platform/leftover_temporaries.h"
#include "core/platform/unfinished_save.h"
#include "core/system_call_faults.h"
#include "test_support.h"

namespace tarrowby::testing {
namespace {

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && std::atoi(value) > 0 ? std::atoi(value) : otherwise;
}

// A wrestler's record line as Save writes it, of about 330 bytes and
// `padding` more in the intro.
std::string WrestlerLine(int i, const char* wins, const char* town, size_t padding) {
    const std::string n = std::to_string(i);
    return "\"Wrestler Number " + n + "\",\"" + town + "\",\"Face\",\"Wrestler Number " + n +
           " walks to the ring, waving to the crowd as the music plays loud" +
           std::string(padding, '!') +
           "\",\"None\",\"Default\",\"/home/someone/Documents/Tarrowby/moves/power-" + n +
           ".tbm\",\"None\",\"Knockout Punch\",\"Knockout\",\"6'5\",\"255\",\"" + wins +
           "\",\"7\",\"5\",\"6\"\r\n";
}

// The three versions a save alternates between, of about `megabytes` MB
// and at most the 32767 wrestlers a federation holds: one; the same with
// edits of the same length to every 97th wrestler; that without its last
// twentieth.
std::vector<std::string> Versions(int megabytes) {
    const size_t bytes = static_cast<size_t>(megabytes) << 20;
    const int count = static_cast<int>(std::min<size_t>(bytes / 330, 32767));
    const size_t padding =
        bytes / static_cast<size_t>(count) - std::min<size_t>(bytes / count, 330);
    std::vector<std::string> versions(3);
    const std::string head =
        "1\r\n\"Big Fed\",\"BF\",\"Someone\",\"http://\",\"0\",\"0\",\"0\",\"0\",\"black\","
        "\"white\"\r\n";
    const int shorter = count - count / 20;
    versions[0] = head + std::to_string(count) + "\r\n";
    versions[1] = versions[0];
    versions[2] = head + std::to_string(shorter) + "\r\n";
    for (int i = 1; i <= count; ++i) {
        const bool edited = i % 97 == 0;
        versions[0] += WrestlerLine(i, "10", "Springfield", padding);
        const std::string line =
            WrestlerLine(i, edited ? "11" : "10", edited ? "Shelbyville" : "Springfield", padding);
        versions[1] += line;
        if (i <= shorter) {
            versions[2] += line;
        }
    }
    for (std::string& version : versions) {
        version += "0\r\n";
    }
    return versions;
}

Status Save(const std::string& path, const std::string& bytes) {
    return WriteFileAtomically(path, [&](ByteSink& sink) {
        for (size_t at = 0; at < bytes.size(); at += 64 * 1024) {
            if (!sink.Put(std::string_view(bytes).substr(at, 64 * 1024))) {
                break;
            }
        }
        return Status::Ok();
    });
}

// Whether a copy of a save in place is kept (a temporary file of its own
// save aside).
bool CopyKept() {
    std::error_code missing;
    for (auto entry = std::filesystem::directory_iterator(UnfinishedSavesFolder(), missing);
         entry != std::filesystem::directory_iterator(); ++entry) {
        if (entry->path().filename().string()[0] != '.') {
            return true;
        }
    }
    return false;
}

int VersionOf(const std::vector<std::string>& versions, const std::string& bytes) {
    for (size_t v = 0; v < versions.size(); ++v) {
        if (bytes == versions[v]) {
            return static_cast<int>(v);
        }
    }
    return -1;
}

enum class Kind { Replacing, ReplacingNamed, InPlace };

struct KillCase {
    const char* name;
    Kind kind;
    bool inMemory;  // saved in /dev/shm, else on disk (TARROWBY_KILL_DISK, else the system's
                    // temporary folder)
    friend void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }
};

// What the kills left, as the next Open found it.
struct Figures {
    int kills = 0;
    int whole = 0;             // the file was one version whole
    int torn = 0;              // the file was part written
    int tornReadable = 0;      // ... and would have read as another federation
    int copies = 0;            // a copy of the save was kept
    int kept = 0;              // ... and offered to finish the save
    int keptUntouched = 0;     // ... for a file the save had not touched yet
    int leftovers = 0;         // temporary files found beside the file
    int leftoversOffered = 0;  // ... whole and newer, so offered back
    int failures = 0;
};

class KilledSaves : public ::testing::TestWithParam<KillCase> {};

TEST_P(KilledSaves, LeaveAVersionWholeOrTheMeansToMakeItWhole) {
    const KillCase& c = GetParam();
    const char* disk = std::getenv("TARROWBY_KILL_DISK");
    const std::string base = c.inMemory ? "/dev/shm" : disk ? disk : "";
    if (!base.empty() && !std::filesystem::is_directory(base)) {
        GTEST_SKIP() << base << " is not here";
    }
    const int kills = FromEnvironment("TARROWBY_KILLS", 8);
    const std::vector<std::string> versions =
        Versions(FromEnvironment("TARROWBY_KILL_MEGABYTES", 2));
    for (const std::string& version : versions) {
        FederationDocument doc;
        ASSERT_TRUE(LoadFederationText(doc, version).ok());
    }
    TempDir dir(base);
    const std::string path = dir.File("league.tbf");
    const std::string other = dir.File("league link.tbf");
    WriteFile(path, versions[0]);
    if (c.kind == Kind::InPlace) {
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    }
    if (c.kind == Kind::ReplacingNamed) {
        faults.push_back(Fault{Call::Link, dir.path() + "/*", EPERM, -1, 0, {}, 0});
    }
    std::filesystem::remove_all(UnfinishedSavesFolder());
    const size_t entries = EntriesIn(dir.path());

    // How long one save takes, so the kills fall all over the saves.
    const auto start = std::chrono::steady_clock::now();
    for (int v : {1, 2, 0}) {
        ASSERT_TRUE(Save(path, versions[v]).ok());
    }
    const auto save = (std::chrono::steady_clock::now() - start) / 3;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(save).count() * 5 / 2);

    Figures figures;
    for (int kill = 0; kill < kills; ++kill) {
        // Each save changes the file: from the version it holds to the next.
        const int holds = std::max(VersionOf(versions, ReadFile(path)), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
            for (int k = holds + 1;; ++k) {
                (void)Save(path, versions[static_cast<size_t>(k % 3)]);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ++figures.kills;

        // What the next Open does: leftovers beside the file first, then a
        // copy kept for it.
        const std::string left = ReadFile(path);
        const int version = VersionOf(versions, left);
        const std::vector<Leftover> leftovers = LeftoversOf(path);
        figures.leftovers += leftovers.empty() ? 0 : 1;
        if (std::optional<Leftover> newer = SettleLeftovers(path)) {
            ++figures.leftoversOffered;
            if (VersionOf(versions, ReadFile(newer->path)) < 0) {
                ADD_FAILURE() << "kill " << kill << ": a leftover offered back is not whole";
                ++figures.failures;
            }
            EXPECT_TRUE(TakeLeftover(*newer, path).ok());
        }
        figures.copies += CopyKept() ? 1 : 0;
        std::optional<UnfinishedSave> unfinished = FindUnfinishedSave(path);
        if (version >= 0) {
            ++figures.whole;
        } else {
            ++figures.torn;
            FederationDocument doc;
            figures.tornReadable += LoadFederationText(doc, left).ok() ? 1 : 0;
            if (!unfinished) {
                ADD_FAILURE() << "kill " << kill
                              << ": the file is part written, and no copy is kept";
                ++figures.failures;
            }
        }
        if (unfinished) {
            ++figures.kept;
            figures.keptUntouched += unfinished->fileUntouched ? 1 : 0;
            if (VersionOf(versions, unfinished->bytes) < 0) {
                ADD_FAILURE() << "kill " << kill << ": the kept copy is not a version whole";
                ++figures.failures;
            }
            EXPECT_TRUE(FinishUnfinishedSave(*unfinished).ok());
        }
        const std::string now = ReadFile(path);
        if (VersionOf(versions, now) < 0 || (c.kind == Kind::InPlace && ReadFile(other) != now)) {
            ADD_FAILURE() << "kill " << kill << ": the file is no version after Open";
            ++figures.failures;
        }
        if (EntriesIn(dir.path()) != entries || EntriesIn(UnfinishedSavesFolder()) != 0) {
            ADD_FAILURE() << "kill " << kill << ": something is left beside the file or kept";
            ++figures.failures;
        }
    }
    faults.clear();
    std::printf(
        "%s: %d kills (saves of %zu bytes, %lld us each): %d left a version whole, %d the file "
        "part written (%d of them readable as another federation); %d a copy kept, %d of them "
        "offered to finish the save (%d for a file not yet touched), the others held by the "
        "file already; %d a temporary file beside it (%d offered back); %d failures\n",
        c.name, figures.kills, versions[0].size(),
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(save).count()),
        figures.whole, figures.torn, figures.tornReadable, figures.copies, figures.kept,
        figures.keptUntouched, figures.leftovers, figures.leftoversOffered, figures.failures);
    EXPECT_EQ(figures.failures, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KilledSaves,
    ::testing::Values(KillCase{"ReplacingOnDisk", Kind::Replacing, false},
                      KillCase{"ReplacingNamedOnDisk", Kind::ReplacingNamed, false},
                      KillCase{"InPlaceOnDisk", Kind::InPlace, false},
                      KillCase{"ReplacingInMemory", Kind::Replacing, true},
                      KillCase{"ReplacingNamedInMemory", Kind::ReplacingNamed, true},
                      KillCase{"InPlaceInMemory", Kind::InPlace, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby::testing
