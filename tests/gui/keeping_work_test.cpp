// Nothing the user typed is lost: New, Open and Exit ask about every window
// that holds changes not yet stored before the question about the file, and
// Save never overwrites another program's changes or leaves the user with
// no way to keep the work.
#include <fcntl.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFileInfo>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/document/federation_file.h"
#include "gui/movelists/frm_moves.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::Fixture;
using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::Trigger;
using ::tarrowby::testing::WriteFile;

enum class Work { WrestlerHometown, FedOwner, NewMoveList, UnaddedMove };
enum class Command { New, Open, Exit };

struct WorkCase {
    Work work;
    Command command;
    MessageAnswer answer;  // to the question about the window
};

using WorkParam = std::tuple<Work, Command, MessageAnswer>;

std::string Describe(const WorkParam& p) {
    const char* work[] = {"WrestlerHometown", "FedOwner", "NewMoveList", "UnaddedMove"};
    const char* command[] = {"New", "Open", "Exit"};
    const char* answer[] = {"Ok", "Yes", "No", "Cancel"};
    return std::string(work[static_cast<int>(std::get<0>(p))]) +
           command[static_cast<int>(std::get<1>(p))] + answer[static_cast<int>(std::get<2>(p))];
}

// Al on the roster, the file saved; then one window holds typed changes,
// and the user gives a command that would close it.
class UnstoredWork : public RosterTest, public ::testing::WithParamInterface<WorkParam> {
  protected:
    static WorkCase Case() {
        return {std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam())};
    }

    void SetUp() override {
        RosterTest::SetUp();
        world.AddWrestler("Al");
        world.MarkSaved();
        WriteFile(world.dir.File("other.tbf"), Fixture("other_means.tbf"));
    }

    // Opens the window and types into it as a user does; gives the window.
    QWidget* TypeWork() {
        switch (Case().work) {
            case Work::WrestlerHometown: {
                OpenRoster(RecordKind::Wrestler);
                Select(QStringLiteral("Al"));
                Click(Roster(), "cmdEdit");
                TypeInto(WrestlerEditor(), "txtTown", QStringLiteral("Springfield"));
                return WrestlerEditor();
            }
            case Work::FedOwner:
                Trigger(&main, "mnuFed_FedOptions");
                TypeInto(FedOptions(), "txtOwner", QStringLiteral("Vince"));
                return FedOptions();
            case Work::NewMoveList: {
                world.dialogs.answers = {world.Path("new.tbm")};
                QTest::keyClick(&main, Qt::Key_M, Qt::ControlModifier);
                auto* moves = main.findChild<frmMoves*>();
                TypeInto(moves, "Text1", QStringLiteral("Power"));
                TypeInto(moves, "txtMove", QStringLiteral("#A slams #R"));
                Click(moves, "cmdAdd");
                return moves;
            }
            case Work::UnaddedMove: {
                // A move typed into a new list and not added: the list
                // itself is as it was opened.
                world.dialogs.answers = {world.Path("new.tbm")};
                QTest::keyClick(&main, Qt::Key_M, Qt::ControlModifier);
                auto* moves = main.findChild<frmMoves*>();
                TypeInto(moves, "txtMove", QStringLiteral("#A slams #R"));
                return moves;
            }
        }
        return nullptr;
    }

    // Whether the work reached the document (or, for the move list, its file).
    bool Stored() const {
        switch (Case().work) {
            case Work::WrestlerHometown: {
                const auto al = world.doc().FindWrestlerByName("Al");
                return al && world.doc().Wrestler(*al).Town == "Springfield";
            }
            case Work::FedOwner:
                return world.doc().CurrentFed() && world.doc().CurrentFed()->Owner == "Vince";
            case Work::NewMoveList:
                return std::filesystem::exists(world.dir.File("new.tbm")) &&
                       ReadFile(world.dir.File("new.tbm")) == "Power\r\n#A slams #R\r\n";
            case Work::UnaddedMove:
                return std::filesystem::exists(world.dir.File("new.tbm")) &&
                       ReadFile(world.dir.File("new.tbm")) == "\r\n#A slams #R\r\n";
        }
        return false;
    }

    // Whether the file the document was saved to holds the work.
    bool SavedToFile() const {
        FederationDocument saved;
        if (!LoadFederationFile(saved, world.dir.File("aside.tbf")).ok()) {
            return false;
        }
        if (Case().work == Work::WrestlerHometown) {
            return saved.Wrestler(1).Town == "Springfield";
        }
        return saved.CurrentFed()->Owner == "Vince";
    }

    void Give(Command command) {
        testing::Active(&main);
        switch (command) {
            case Command::New:
                QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
                break;
            case Command::Open:
                QTest::keyClick(&main, Qt::Key_O, Qt::ControlModifier);
                break;
            case Command::Exit:
                main.close();  // the close box
                break;
        }
        testing::DeleteClosedWindows();
    }
};

TEST_P(UnstoredWork, IsAskedAboutBeforeTheWindowCloses) {
    const WorkCase c = Case();
    QPointer<QWidget> window = TypeWork();
    ASSERT_NE(window, nullptr);
    world.messages.calls.clear();
    world.dialogs.calls.clear();

    // The move list editor works on its own file: only Exit closes it.
    const bool moveList = c.work == Work::NewMoveList || c.work == Work::UnaddedMove;
    const bool asked = !moveList || c.command == Command::Exit;
    const bool stores = asked && c.answer == MessageAnswer::Yes;
    const bool goesOn = !asked || c.answer != MessageAnswer::Cancel;
    // A stored edit changes the document: then comes the usual question,
    // answered Yes, and the file is saved with the edit in it.
    const bool fileQuestion = stores && !moveList;
    if (asked) {
        world.messages.answers.push_back(c.answer);
    }
    if (fileQuestion) {
        world.messages.answers.push_back(MessageAnswer::Yes);
    }
    if (goesOn && c.command == Command::Open) {
        world.dialogs.answers.push_back(world.Path("other.tbf"));
    }
    Give(c.command);

    size_t call = 0;
    if (asked) {
        ASSERT_GT(world.messages.calls.size(), call);
        const testing::MessageCall& question = world.messages.calls[call++];
        EXPECT_TRUE(question.text.startsWith("Do you want to store the changes in "))
            << question.text.toStdString();
        EXPECT_EQ(question.title, "Store Changes");
        EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
    }
    if (fileQuestion) {
        ASSERT_GT(world.messages.calls.size(), call);
        EXPECT_EQ(world.messages.calls[call++].text, "Do you want to save changes?");
        EXPECT_TRUE(SavedToFile());
    }
    EXPECT_EQ(world.messages.calls.size(), call);
    if (moveList) {
        EXPECT_EQ(Stored(), stores);
    } else if (stores && c.command == Command::Exit) {
        EXPECT_TRUE(Stored());  // the document stays as the program ends
    }
    // The window stays open, with what was typed, unless the command went
    // on and closed it.
    const bool closes = goesOn && (!moveList || c.command == Command::Exit);
    EXPECT_EQ(!window.isNull() && window->isVisible(), !closes);
    if (!closes && c.work == Work::UnaddedMove) {
        EXPECT_EQ(TextOf(window, "txtMove"), "#A slams #R");
    }
    EXPECT_EQ(main.isVisible(), !(goesOn && c.command == Command::Exit));
    if (!goesOn) {
        EXPECT_EQ(world.doc().WrestlerCount(), 1);  // the command did not happen
        EXPECT_EQ(world.model.Path(), world.dir.File("aside.tbf"));
    }
    world.ExpectAllAnswered();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnstoredWork,
    ::testing::Combine(::testing::Values(Work::WrestlerHometown, Work::FedOwner, Work::NewMoveList,
                                         Work::UnaddedMove),
                       ::testing::Values(Command::New, Command::Open, Command::Exit),
                       ::testing::Values(MessageAnswer::Yes, MessageAnswer::No,
                                         MessageAnswer::Cancel)),
    [](const auto& info) { return Describe(info.param); });

TEST_F(RosterTest, WindowsWithNothingTypedCloseWithoutAQuestion) {
    world.AddWrestler("Al");
    world.MarkSaved();
    OpenRoster(RecordKind::Wrestler);
    Select(QStringLiteral("Al"));
    Click(Roster(), "cmdEdit");
    Trigger(&main, "mnuFed_FedOptions");
    testing::Active(&main);
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    testing::DeleteClosedWindows();
    EXPECT_TRUE(world.messages.calls.empty());
    EXPECT_EQ(WrestlerEditor(), nullptr);
    EXPECT_EQ(FedOptions(), nullptr);
}

TEST_F(RosterTest, AnOkThatIsRefusedCancelsTheCommand) {
    world.AddWrestler("Al");
    world.MarkSaved();
    OpenRoster(RecordKind::Wrestler);
    Select(QStringLiteral("Al"));
    Click(Roster(), "cmdEdit");
    TypeInto(WrestlerEditor(), "txtName", QStringLiteral("Say \"hi\""));
    world.messages.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    main.close();
    testing::DeleteClosedWindows();
    ASSERT_EQ(world.messages.calls.size(), 2u);
    EXPECT_TRUE(world.messages.calls[1].text.contains("double quote"));
    EXPECT_TRUE(main.isVisible());
    ASSERT_NE(WrestlerEditor(), nullptr);
    EXPECT_EQ(TextOf(WrestlerEditor(), "txtName"), "Say \"hi\"");
    EXPECT_EQ(world.doc().Wrestler(1).Name, "Al");
    world.ExpectAllAnswered();
}

// Save to a file that can no longer be written says why and offers the save
// dialog, so the work can go elsewhere; declining it saves nothing and
// keeps the program open.
class SaveFails : public RosterTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SaveFails, OffersTheSaveDialog) {
    const bool elsewhere = GetParam();
    // Saved once into a folder that is since gone.
    std::filesystem::create_directory(world.dir.File("gone"));
    ASSERT_TRUE(world.model.Save(world.dir.File("gone/fed.tbf")).ok());
    std::filesystem::remove_all(world.dir.File("gone"));
    world.AddWrestler("Al");
    world.messages.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    world.dialogs.answers = {elsewhere ? std::optional(world.Path("kept.tbf")) : std::nullopt};
    const bool closed = main.close();
    ASSERT_EQ(world.messages.calls.size(), 2u);
    EXPECT_TRUE(world.messages.calls[1].text.startsWith("The federation was not saved to "));
    ASSERT_EQ(world.dialogs.calls.size(), 1u);
    EXPECT_TRUE(world.dialogs.calls[0].save);
    EXPECT_EQ(world.dialogs.calls[0].request.title, "Save Fed..");
    // The file's folder has gone: the dialog starts in the user's documents.
    EXPECT_EQ(world.dialogs.calls[0].request.initialFolder, world.dialogs.documents);
    EXPECT_EQ(world.dialogs.calls[0].request.fileName, "fed.tbf");
    EXPECT_EQ(closed, elsewhere);
    EXPECT_EQ(std::filesystem::exists(world.dir.File("kept.tbf")), elsewhere);
    EXPECT_EQ(world.model.Path(), world.dir.File(elsewhere ? "kept.tbf" : "gone/fed.tbf"));
    EXPECT_EQ(world.model.Modified(), !elsewhere);
    world.ExpectAllAnswered();
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveFails, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Elsewhere" : "Declined"; });

// Two copies of the program on one file: the second to save is asked before
// it replaces what the first saved.
struct ChangedCase {
    const char* name;
    MessageAnswer answer;
    std::optional<std::string> elsewhere;  // the save dialog's answer, for No
    std::vector<std::string> inFile;       // the wrestlers in the file afterwards
    bool modified;
    friend void PrintTo(const ChangedCase& c, std::ostream* os) { *os << c.name; }
};

class ChangedOnDisk : public RosterTest, public ::testing::WithParamInterface<ChangedCase> {};

TEST_P(ChangedOnDisk, AsksBeforeReplacingIt) {
    const ChangedCase& c = GetParam();
    std::filesystem::create_directory(world.dir.File("shared"));
    const std::string path = world.dir.File("shared/league.tbf");
    ASSERT_TRUE(world.model.Save(path).ok());
    testing::World other;  // the other copy
    ASSERT_TRUE(other.model.Open(path).ok());
    other.AddWrestler("FromA");
    ASSERT_TRUE(other.model.Save(path).ok());

    world.AddWrestler("FromB");
    world.messages.answers = {c.answer};
    if (c.elsewhere) {
        world.dialogs.answers = {world.Path(*c.elsewhere)};
    }
    QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_TRUE(world.messages.calls[0].text.startsWith(QString::fromStdString(path) +
                                                        " has been changed by another program"))
        << world.messages.calls[0].text.toStdString();
    EXPECT_EQ(world.messages.calls[0].buttons, MessageButtons::YesNoCancel);
    // A reflex Enter keeps the other copy's work.
    EXPECT_EQ(world.messages.calls[0].enterAnswer, MessageAnswer::No);
    if (c.elsewhere) {
        // Beside the file, on a name that takes no file there; the window
        // then names the file the federation went to.
        ASSERT_EQ(world.dialogs.calls.size(), 1u);
        EXPECT_EQ(world.dialogs.calls[0].request.initialFolder, world.dir.File("shared"));
        EXPECT_EQ(world.dialogs.calls[0].request.fileName, "league (2).tbf");
        EXPECT_EQ(world.model.Path(), world.dir.File(*c.elsewhere));
        EXPECT_TRUE(main.windowTitle().startsWith(
            QFileInfo(QString::fromStdString(*c.elsewhere)).fileName()))
            << main.windowTitle().toStdString();
    }
    FederationDocument inFile;
    ASSERT_TRUE(LoadFederationFile(inFile, path).ok());
    std::vector<std::string> names;
    for (const WrestlerRecord& w : inFile.Wrestlers()) {
        names.push_back(w.Name);
    }
    EXPECT_EQ(names, c.inFile);
    EXPECT_EQ(world.model.Modified(), c.modified);
    world.ExpectAllAnswered();

    // Once this copy has written the file, its next save asks nothing.
    if (!c.modified && !c.elsewhere) {
        world.AddWrestler("Again");
        QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(world.messages.calls.size(), 1u);
        EXPECT_FALSE(world.model.Modified());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ChangedOnDisk,
    ::testing::Values(
        ChangedCase{"Replace", MessageAnswer::Yes, std::nullopt, {"FromB"}, false},
        ChangedCase{"SaveElsewhere", MessageAnswer::No, "shared/league (2).tbf", {"FromA"}, false},
        ChangedCase{"Cancel", MessageAnswer::Cancel, std::nullopt, {"FromA"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a change of the bytes is another program's change: a file touched or
// written again with the same bytes saves without a question, and a change
// that keeps the size and puts the modification time back is asked about.
struct DiskCase {
    const char* name;
    std::function<void(const std::string& path)> act;
    bool asked;
    friend void PrintTo(const DiskCase& c, std::ostream* os) { *os << c.name; }
};

class OtherPrograms : public RosterTest, public ::testing::WithParamInterface<DiskCase> {};

TEST_P(OtherPrograms, AreAskedAboutOnlyWhenTheyChangedTheBytes) {
    const std::string path = world.dir.File("league.tbf");
    world.AddWrestler("Al");
    ASSERT_TRUE(world.model.Save(path).ok());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // coarse file times
    GetParam().act(path);
    world.AddWrestler("Bo");
    if (GetParam().asked) {
        world.messages.answers = {MessageAnswer::Cancel};
    }
    QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(world.messages.calls.size(), GetParam().asked ? 1u : 0u);
    EXPECT_EQ(world.model.Modified(), GetParam().asked);
    world.ExpectAllAnswered();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherPrograms,
    ::testing::Values(DiskCase{"Touched",
                               [](const std::string& path) {
                                   ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), nullptr, 0), 0);
                               },
                               false},
                      DiskCase{"RewrittenWithTheSameBytes",
                               [](const std::string& path) {
                                   const std::string bytes = ReadFile(path);
                                   std::filesystem::remove(path);
                                   WriteFile(path, bytes);
                               },
                               false},
                      DiskCase{
                          "SameSizeWithTheModificationTimePutBack",
                          [](const std::string& path) {
                              struct stat before {};
                              ASSERT_EQ(::stat(path.c_str(), &before), 0);
                              std::string bytes = ReadFile(path);
                              const size_t at = bytes.find("\"Al\"");
                              ASSERT_NE(at, std::string::npos);
                              bytes[at + 1] = 'X';
                              WriteFile(path, bytes);
                              const struct timespec times[2] = {before.st_atim, before.st_mtim};
                              ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
                          },
                          true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
