// Every writer of the program refuses a target it could not write in place,
// or could not write whole within the file size limit, and then leaves the
// target byte for byte as it was and no other file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/document/federation_file.h"
#include "core/match/match_report.h"
#include "core/movelists/move_list_file.h"
#include "core/platform/unfinished_save.h"
#include "test_support.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Fixture;
using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::TempDir;
using ::tarrowby::testing::WriteFile;

// Writes its file into `folder` under the name it returns; `changed` tells
// whether anything in memory changed.
struct Writer {
    const char* name;
    const char* file;
    std::function<Status(const std::string& folder, bool& changed)> write;
};

const Writer kFederation{"Federation", "fed.tbf", [](const std::string& folder, bool& changed) {
                             FederationDocument doc;
                             const FederationDocument before = doc;
                             Status status = SaveFederationFile(doc, folder + "/fed.tbf");
                             changed = doc.Feds() != before.Feds();
                             return status;
                         }};
const Writer kMoveList{"MoveList", "list.tbm", [](const std::string& folder, bool& changed) {
                           changed = false;
                           return WriteMoveList(folder + "/list.tbm", {"Power", {"m1"}});
                       }};
const Writer kReport{"MatchReport", "match.html", [](const std::string& folder, bool& changed) {
                         FederationDocument doc;
                         for (const char* name : {"Al", "Bob"}) {
                             WrestlerRecord w;
                             w.Name = name;
                             w.MoveListPath = folder + "/power.tbm";
                             (void)doc.Add<WrestlerRecord>(w);
                         }
                         const FederationDocument before = doc;
                         testing::ScriptedRandom random({0.0, 0.0, 0.0});
                         Status status = GenerateMatchReport(doc, 1, 2, 1, WinnerChoice::Random,
                                                             random, folder);
                         changed = doc.Wrestlers() != before.Wrestlers();
                         return status;
                     }};

size_t EntriesIn(const std::string& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++n;
    }
    return n;
}

struct ReadOnlyCase {
    Writer writer;
    friend void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.writer.name; }
};

class ReadOnlyTarget : public ::testing::TestWithParam<ReadOnlyCase> {};

// The owner made the file read-only in a folder they may write to. Root
// could still write it in place, so the check runs as an ordinary user.
TEST_P(ReadOnlyTarget, IsRefusedAndLeftAsItWas) {
    const Writer& writer = GetParam().writer;
    TempDir dir;
    const std::string target = dir.File(writer.file);
    WriteFile(dir.File("power.tbm"), Fixture("power.tbm"));
    WriteFile(target, "kept as it was");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    const size_t entries = EntriesIn(dir.path());

    const std::string failure = testing::RunUnprivileged(dir.path(), [&]() -> std::string {
        bool changed = false;
        Status status = writer.write(dir.path(), changed);
        if (status.ok()) {
            return "the write went through";
        }
        if (status.reason().find("read-only") == std::string::npos) {
            return "the reason does not say why: " + status.reason();
        }
        return changed ? "something in memory changed" : "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadFile(target), "kept as it was");
    EXPECT_EQ(EntriesIn(dir.path()), entries);  // no temporary file left
}

INSTANTIATE_TEST_SUITE_P(Writers, ReadOnlyTarget,
                         ::testing::Values(ReadOnlyCase{kFederation}, ReadOnlyCase{kMoveList},
                                           ReadOnlyCase{kReport}),
                         [](const auto& info) { return std::string(info.param.writer.name); });

// A write past the file size limit (ulimit -f) fails as a full disk does:
// the writer says why, the target keeps its old bytes, its other name too,
// nothing else is left, and the process lives on, whether or not it
// ignores the signal such a write raises.
struct LimitCase {
    Writer writer;
    bool linked;  // the target has a second name, so it is written in place
    bool signalIgnored;
    const char* name;
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class FileSizeLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(FileSizeLimit, IsAFailureLikeAFullDisk) {
    const LimitCase& c = GetParam();
    TempDir dir;
    const std::string target = dir.File(c.writer.file);
    WriteFile(dir.File("power.tbm"), Fixture("power.tbm"));
    WriteFile(target, "kept as it was");
    if (c.linked) {
        ASSERT_EQ(::link(target.c_str(), dir.File("other name").c_str()), 0);
    }
    const size_t entries = EntriesIn(dir.path());

    const std::string failure = testing::RunInChild([&]() -> std::string {
        ::signal(SIGXFSZ, c.signalIgnored ? SIG_IGN : SIG_DFL);
        const struct rlimit limit { 8, 8 };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return "cannot limit the file size";
        }
        bool changed = false;
        Status status = c.writer.write(dir.path(), changed);
        if (status.ok()) {
            return "the write went through";
        }
        if (status.reason().find("file size limit") == std::string::npos) {
            return "the reason does not say why: " + status.reason();
        }
        return changed ? "something in memory changed" : "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadFile(target), "kept as it was");
    if (c.linked) {
        EXPECT_EQ(ReadFile(dir.File("other name")), "kept as it was");
    }
    EXPECT_EQ(EntriesIn(dir.path()), entries);
    EXPECT_FALSE(std::filesystem::exists(UnfinishedSavesFolder()) &&
                 EntriesIn(UnfinishedSavesFolder()) > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, FileSizeLimit,
    ::testing::Values(LimitCase{kFederation, false, false, "Federation"},
                      LimitCase{kFederation, true, false, "FederationWrittenInPlace"},
                      LimitCase{kFederation, false, true, "FederationSignalIgnored"},
                      LimitCase{kMoveList, false, false, "MoveList"},
                      LimitCase{kMoveList, true, true, "MoveListWrittenInPlaceSignalIgnored"},
                      LimitCase{kReport, false, false, "MatchReport"},
                      LimitCase{kReport, true, false, "MatchReportWrittenInPlace"}),
    [](const auto& info) { return std::string(info.param.name); });

// Something that is not a regular file stands where the file should go.
enum class Odd { Fifo, Socket, Folder };

struct OddCase {
    Writer writer;
    Odd odd;
    const char* name;
    friend void PrintTo(const OddCase& c, std::ostream* os) { *os << c.name; }
};

class OddTarget : public ::testing::TestWithParam<OddCase> {};

TEST_P(OddTarget, IsRefusedAndKeepsItsKind) {
    const OddCase& c = GetParam();
    TempDir dir;
    WriteFile(dir.File("power.tbm"), Fixture("power.tbm"));
    const std::string target = dir.File(c.writer.file);
    int socketFd = -1;
    switch (c.odd) {
        case Odd::Fifo:
            ASSERT_EQ(::mkfifo(target.c_str(), 0666), 0);
            break;
        case Odd::Socket: {
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            ASSERT_LT(target.size(), sizeof address.sun_path);
            target.copy(address.sun_path, target.size());
            ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            break;
        }
        case Odd::Folder:
            std::filesystem::create_directory(target);
            break;
    }
    const auto kind = std::filesystem::status(target).type();
    const size_t entries = EntriesIn(dir.path());
    bool changed = false;
    Status status = c.writer.write(dir.path(), changed);
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.reason().empty());
    EXPECT_FALSE(changed);
    EXPECT_EQ(std::filesystem::status(target).type(), kind);
    EXPECT_EQ(EntriesIn(dir.path()), entries);
    if (socketFd >= 0) {
        ::close(socketFd);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddTarget,
    ::testing::Values(OddCase{kFederation, Odd::Fifo, "FederationOverAFifo"},
                      OddCase{kFederation, Odd::Socket, "FederationOverASocket"},
                      OddCase{kFederation, Odd::Folder, "FederationOverAFolder"},
                      OddCase{kMoveList, Odd::Fifo, "MoveListOverAFifo"},
                      OddCase{kReport, Odd::Fifo, "MatchReportOverAFifo"},
                      OddCase{kReport, Odd::Socket, "MatchReportOverASocket"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
