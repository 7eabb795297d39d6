// Saves the windows make whose file is written and in place, but whose
// folder the system could not flush to disk afterwards, so that a crash may
// still undo them: the window says so, keeps its work as not yet saved and
// knows the file as its own, so the next Save asks no question about it.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cerrno>
#include <string>

#include "core/system_call_faults.h"
#include "gui/movelists/frm_moves.h"
#include "window_test.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Call;
using ::tarrowby::testing::Fault;
using ::tarrowby::testing::faults;
using ::tarrowby::testing::ReadFile;
using ::tarrowby::testing::World;

class UndurableSaves : public ::testing::Test {
  protected:
    void TearDown() override { faults.clear(); }

    // The folder of the files is flushed in vain from now on.
    void FolderCannotBeFlushed() {
        faults.push_back(Fault{Call::Flush, world.dir.path(), EIO, -1, 0, {}, 0});
    }

    World world;
    frmMain& main{world.program.MainWindow()};
};

TEST_F(UndurableSaves, TheMoveListEditorSaysSoAndKeepsItsWork) {
    world.dialogs.answers = {world.Path("power.tbm")};
    main.findChild<QAction*>(QStringLiteral("mnuDatabase_Moves"))->trigger();
    auto* editor = main.findChild<frmMoves*>(QStringLiteral("frmMoves"));
    ASSERT_NE(editor, nullptr);
    editor->findChild<QLineEdit*>(QStringLiteral("txtMove"))->setText(QStringLiteral("m1"));
    editor->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();

    FolderCannotBeFlushed();
    world.messages.answers = {MessageAnswer::Ok};
    editor->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_TRUE(world.messages.calls[0].text.startsWith(
        QStringLiteral("The move list was written to ") + world.Path("power.tbm")))
        << world.messages.calls[0].text.toStdString();
    EXPECT_TRUE(world.messages.calls[0].text.contains(QStringLiteral("crash")));
    EXPECT_EQ(ReadFile(world.dir.File("power.tbm")), "\r\nm1\r\n");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->HasUnstoredChanges());

    // Saved again once the folder can be flushed: no question about the
    // file, which is the editor's own, and the window closes.
    faults.clear();
    editor->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(world.messages.calls.size(), 1u);
    EXPECT_FALSE(editor->isVisible());
    world.ExpectAllAnswered();
}

TEST_F(UndurableSaves, TheFederationSaysSoAndStaysUnsaved) {
    world.AddWrestler("Al");
    world.dialogs.answers = {world.Path("league.tbf")};
    FolderCannotBeFlushed();
    world.messages.answers = {MessageAnswer::Ok};
    main.findChild<QAction*>(QStringLiteral("mnuFile_Save"))->trigger();
    ASSERT_EQ(world.messages.calls.size(), 1u);
    EXPECT_TRUE(world.messages.calls[0].text.startsWith(
        QStringLiteral("The federation was written to ") + world.Path("league.tbf")))
        << world.messages.calls[0].text.toStdString();
    EXPECT_TRUE(world.model.Modified());
    EXPECT_NE(ReadFile(world.dir.File("league.tbf")).find("\"Al\",\"Unknown\""), std::string::npos);

    faults.clear();
    main.findChild<QAction*>(QStringLiteral("mnuFile_Save"))->trigger();
    EXPECT_EQ(world.messages.calls.size(), 1u);
    EXPECT_FALSE(world.model.Modified());
    world.ExpectAllAnswered();
}

}  // namespace
}  // namespace tarrowby
