// Qt's own file dialogs, as the program shows them, lie on the screen:
// frame, file name box and buttons, on a small screen at a large scale too
// (run again at 800 x 600 and 192 dots per inch, see the CMakeLists).
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include "gui/movelists/frm_moves.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Child;
using ::tarrowby::testing::Trigger;

// Where a shown dialog stood, and the screen's free area.
struct Seen {
    QString title;
    // With the window's title bar and borders, which must fit too.
    QRect frame;
    // The screen without the space that taskbars and the like reserve.
    QRect free;
    std::vector<std::pair<QString, QRect>> parts;  // on the screen
};

// Real Qt file dialogs, each looked at once it shows and then cancelled.
class LookingDialogs : public FileDialogs {
  public:
    std::optional<std::string> Open(QWidget* parent, const FileDialogRequest& request) override {
        // The look is queued before the dialog opens, because the call returns only after the
        // dialog has closed. The timer then fires from the event loop that runs while the dialog
        // is up.
        Look();
        return real_.Open(parent, request);
    }
    std::optional<std::string> Save(QWidget* parent, const FileDialogRequest& request) override {
        Look();
        return real_.Save(parent, request);
    }

    std::vector<Seen> seen;

  private:
    void Look() {
        QTimer::singleShot(0, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            // Nothing is recorded here, so the count of seen dialogs in the test comes out short
            // as well.
            if (dialog == nullptr) {
                ADD_FAILURE() << "no dialog shown";
                return;
            }
            Seen s{dialog->windowTitle(),
                   dialog->frameGeometry(),
                   dialog->screen()->availableGeometry(),
                   {}};
            // Qt's own dialog names its line edit fileNameEdit. A part that is not found is left
            // out of the list, and the test's check for two parts then fails.
            for (QWidget* part : {static_cast<QWidget*>(dialog->findChild<QLineEdit*>(
                                      QStringLiteral("fileNameEdit"))),
                                  static_cast<QWidget*>(dialog->findChild<QDialogButtonBox*>())}) {
                if (part != nullptr) {
                    // A child's position is relative to its parent, so it is mapped to the screen
                    // to be compared with the free area.
                    s.parts.emplace_back(part->objectName(),
                                         QRect(part->mapToGlobal(QPoint(0, 0)), part->size()));
                }
            }
            seen.push_back(s);
            // Rejecting ends the dialog's event loop and lets the waiting Open or Save return. All
            // measurements are taken before this.
            static_cast<QDialog*>(dialog)->reject();
        });
    }

    QtFileDialogs real_;
};

struct DialogCase {
    const char* name;
    std::function<void(QWidget& main)> open;
    size_t dialogs = 1;  // shown on the way
    // gtest finds this by argument lookup and prints the case's name in place of its raw bytes.
    friend void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }
};

class FitTheScreen : public ::testing::TestWithParam<DialogCase> {
  protected:
    // The order of these members matters: program is built from world and dialogs, and main refers
    // into program. Destruction runs the other way, so the program goes before the services it was
    // given.
    testing::World world;
    LookingDialogs dialogs;
    Program program{{world.messages, dialogs, world.folder, world.random, world.codec}};
    frmMain& main{program.MainWindow()};
};

TEST_P(FitTheScreen, FrameNameBoxAndButtonsLieOnTheScreen) {
    main.show();
    testing::Active(&main);
    GetParam().open(main);
    // Checked before the loop, which would pass without looking at anything if no dialog had been
    // seen.
    ASSERT_EQ(dialogs.seen.size(), GetParam().dialogs);
    for (const Seen& s : dialogs.seen) {
        EXPECT_TRUE(s.free.contains(s.frame))
            << s.title.toStdString() << ": frame " << s.frame.x() << "," << s.frame.y() << " "
            << s.frame.width() << "x" << s.frame.height() << " on " << s.free.width() << "x"
            << s.free.height();
        ASSERT_EQ(s.parts.size(), 2u);
        for (const auto& [name, at] : s.parts) {
            EXPECT_TRUE(s.free.contains(at)) << s.title.toStdString() << ": " << name.toStdString();
        }
    }
    testing::DeleteClosedWindows();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FitTheScreen,
    ::testing::Values(
        DialogCase{"OpenFed", [](QWidget& main) { Trigger(&main, "mnuFile_Open"); }},
        DialogCase{"SaveFed", [](QWidget& main) { Trigger(&main, "mnuFile_Save"); }},
        DialogCase{"BrowseForAMoveList",
                   [](QWidget& main) {
                       // Each step opens the window that the next one searches for: the roster
                       // list, then the wrestler editor, then its file dialog.
                       Trigger(&main, "mnuFed_Wrestlers");
                       Child<QPushButton>(main.findChild<frmEdit*>(), "cmdAdd")->click();
                       Child<QPushButton>(main.findChild<frmWrestler*>(), "cmdBrowse")->click();
                   }},
        DialogCase{"OpenMoveList", [](QWidget& main) { Trigger(&main, "mnuDatabase_Moves"); }},
        DialogCase{"SaveMoveList",
                   [](QWidget& main) {
                       // This shows the first of the two dialogs the case expects; LookingDialogs
                       // cancels it, and cmdSave then brings up the second.
                       Trigger(&main, "mnuDatabase_Moves");  // cancelled: an empty list
                       Child<QPushButton>(main.findChild<frmMoves*>(), "cmdSave")->click();
                   },
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrowby
