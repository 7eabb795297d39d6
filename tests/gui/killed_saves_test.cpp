// What a save that was killed left is settled when its file is opened, or
// when the program starts: a kept copy of a save stopped while it wrote the
// file in place is offered, and Yes finishes that save, No leaves the file
// and the copy as they are and opens nothing; a temporary file left beside
// the file is removed, or offered back when it is whole and newer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/document/federation_file.h"
#include "core/platform/leftover_temporaries.h"
#include "core/platform/unfinished_save.h"
#include "window_test.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::KeptCopies;
using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::Trigger;
using ::tarrowby::testing::World;
using ::tarrowby::testing::WriteFile;

class KilledSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(UnfinishedSavesFolder());
        before = testing::Fixture("other_means.tbf");  // "Extreme (XW)", two wrestlers
        FederationDocument doc;
        for (const char* name : {"Al", "Bob", "Cy"}) {
            WrestlerRecord w;
            w.Name = name;
            ASSERT_TRUE(doc.Add<WrestlerRecord>(w).ok());
        }
        ASSERT_TRUE(FormatFederationFile(doc, after).ok());
        WriteFile(path, before);
    }

    // A save of `after` killed while it wrote the file in place, leaving
    // the file holding `left`.
    void KilledInPlace(const std::string& left) {
        ASSERT_EQ(::link(path.c_str(), world.dir.File("link.tbf").c_str()), 0);
        const int fd = ::open(path.c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        KeptCopy kept;
        ASSERT_TRUE(KeepUnfinishedSave({path, fd, before}, after, kept).ok());
        ::close(fd);
        WriteFile(path, left);
    }

    std::string Torn() const { return after.substr(0, 40) + before.substr(40); }

    void Open() {
        world.dialogs.answers = {QString::fromStdString(path)};
        Trigger(&window, "mnuFile_Open");
    }

    void ExpectQuestion(const char* says) {
        ASSERT_EQ(world.messages.calls.size(), 1u);
        const testing::MessageCall& asked = world.messages.calls[0];
        EXPECT_EQ(asked.title, "Unfinished Save");
        EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
        EXPECT_EQ(asked.icon, MessageIcon::Question);
        EXPECT_EQ(asked.enterAnswer, MessageAnswer::Yes);
        EXPECT_TRUE(asked.overShownWindow);
        EXPECT_TRUE(asked.text.contains(QString::fromStdString(path))) << asked.text.toStdString();
        EXPECT_TRUE(asked.text.contains(QString::fromUtf8(says))) << asked.text.toStdString();
    }

    World world;
    frmMain& window{world.program.MainWindow()};
    const std::string path = world.dir.File("league.tbf");
    std::string before;
    std::string after;
};

TEST_F(KilledSaveTest, YesFinishesTheSaveAndOpensTheFile) {
    window.show();
    KilledInPlace(Torn());
    world.messages.answers = {MessageAnswer::Yes};
    Open();
    ExpectQuestion("may be only part written");
    EXPECT_TRUE(world.messages.calls[0].text.contains(QStringLiteral("opens it")));
    EXPECT_EQ(ReadFile(path), after);
    EXPECT_EQ(ReadFile(world.dir.File("link.tbf")), after);
    EXPECT_EQ(KeptCopies(), 0u);
    EXPECT_EQ(world.model.Path(), path);
    EXPECT_EQ(world.doc().WrestlerCount(), 3);
    world.ExpectAllAnswered();
}

TEST_F(KilledSaveTest, NoLeavesTheFileAndTheCopyAndOpensNothing) {
    window.show();
    KilledInPlace(Torn());
    world.messages.answers = {MessageAnswer::No};
    Open();
    ExpectQuestion("asks again");
    EXPECT_EQ(ReadFile(path), Torn());
    EXPECT_EQ(KeptCopies(), 1u);
    EXPECT_EQ(world.model.Path(), "");
    EXPECT_EQ(world.doc().WrestlerCount(), 0);

    // Asked again the next time, and the copy is still whole.
    world.messages.calls.clear();
    world.messages.answers = {MessageAnswer::Yes};
    Open();
    ExpectQuestion("may be only part written");
    EXPECT_EQ(ReadFile(path), after);
    EXPECT_EQ(world.doc().WrestlerCount(), 3);
    world.ExpectAllAnswered();
}

TEST_F(KilledSaveTest, AFileTheSaveHadNotReachedIsSaidToBeAsItWas) {
    window.show();
    KilledInPlace(before);
    world.messages.answers = {MessageAnswer::No};
    Open();
    ExpectQuestion("still holds what it held before");
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(world.doc().WrestlerCount(), 0);
    world.ExpectAllAnswered();
}

// At start-up every unfinished save is offered.
TEST_F(KilledSaveTest, StartUpOffersToFinishTheSave) {
    KilledInPlace(Torn());
    world.messages.answers = {MessageAnswer::Yes};
    world.program.Start(std::nullopt);
    ExpectQuestion("may be only part written");
    EXPECT_FALSE(world.messages.calls[0].text.contains(QStringLiteral("opens it")));
    EXPECT_EQ(ReadFile(path), after);
    EXPECT_EQ(KeptCopies(), 0u);
    EXPECT_EQ(world.model.Path(), "");
    world.ExpectAllAnswered();
}

// The file the command line opens is asked about once, as it opens.
TEST_F(KilledSaveTest, StartUpWithTheFileAsksOnceAsItOpens) {
    KilledInPlace(Torn());
    world.messages.answers = {MessageAnswer::Yes};
    world.program.Start(path);
    ExpectQuestion("opens it");
    EXPECT_EQ(ReadFile(path), after);
    EXPECT_EQ(world.model.Path(), path);
    EXPECT_EQ(world.doc().WrestlerCount(), 3);
    world.ExpectAllAnswered();
}

// A temporary file a replacing save left beside the file, whole and newer
// than it: offered back on Open, and gone either way.
class LeftBeside : public KilledSaveTest, public ::testing::WithParamInterface<MessageAnswer> {};

TEST_P(LeftBeside, IsOfferedBackWhenWholeAndNewer) {
    window.show();
    const std::string whole = world.dir.File(WholeTemporaryName("league.tbf", 0x1234));
    const std::string stale = world.dir.File(WholeTemporaryName("league.tbf", 0x5678));
    std::string partial = world.dir.File(PartialTemporaryPattern("league.tbf"));
    partial.replace(partial.size() - 6, 6, "AbC123");
    WriteFile(stale, "an older save");
    const struct timespec past[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, stale.c_str(), past, 0), 0);
    WriteFile(partial, after.substr(0, 10));
    WriteFile(whole, after);
    const struct timespec later[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
    ASSERT_EQ(::utimensat(AT_FDCWD, whole.c_str(), later, 0), 0);
    const struct timespec earlier[2] = {{2000, 0}, {2000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), earlier, 0), 0);

    world.messages.answers = {GetParam()};
    Open();
    ExpectQuestion("newer than the file");
    const bool yes = GetParam() == MessageAnswer::Yes;
    EXPECT_EQ(ReadFile(path), yes ? after : before);
    EXPECT_EQ(world.doc().WrestlerCount(), yes ? 3 : 2);
    EXPECT_EQ(world.model.Path(), path);
    for (const std::string& left : {whole, stale, partial}) {
        EXPECT_FALSE(std::filesystem::exists(left)) << left;
    }
    world.ExpectAllAnswered();
}

INSTANTIATE_TEST_SUITE_P(Answers, LeftBeside,
                         ::testing::Values(MessageAnswer::Yes, MessageAnswer::No),
                         [](const auto& info) {
                             return std::string(info.param == MessageAnswer::Yes ? "Yes" : "No");
                         });

// Leftovers that hold nothing the file lacks go without a question: one
// never written whole, and a whole one older than the file.
TEST_F(KilledSaveTest, StaleLeftoversAreRemovedWithoutAQuestion) {
    window.show();
    const std::string stale = world.dir.File(WholeTemporaryName("league.tbf", 0x5678));
    const std::string partial = world.dir.File(PartialTemporaryPattern("league.tbf"));
    const std::string elses = world.dir.File(WholeTemporaryName("other.tbf", 0x9999));
    WriteFile(stale, "an older save");
    const struct timespec past[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, stale.c_str(), past, 0), 0);
    WriteFile(partial, "half");
    WriteFile(elses, "another file's");
    Open();
    EXPECT_TRUE(world.messages.calls.empty());
    EXPECT_EQ(world.doc().WrestlerCount(), 2);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(partial));
    EXPECT_TRUE(std::filesystem::exists(elses));  // another file's is not this one's to settle
    world.ExpectAllAnswered();
}

}  // namespace
}  // namespace tarrowby
