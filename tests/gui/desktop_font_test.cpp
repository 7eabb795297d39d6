// The windows' texts follow the desktop's font: with the usual font and
// with a 20 pt one, no text is smaller than the desktop's, none is cut, and
// the main window shows every menu's title.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>

#include "gui/main_window/frm_about.h"
#include "gui/widgets/desktop_font.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::RosterTest;

// The name is the first half of a case's test name; open and window are handed to OpenWindow as
// they stand.
struct FontWindow {
    const char* name;
    const char* open;
    const char* window;
};

using FontCase = std::tuple<double, FontWindow>;  // the desktop's points (0: as it is)

// The desktop's font as the case has it, from before the windows are made
// until after they are gone.
class DesktopFontOfTheCase {
  protected:
    DesktopFontOfTheCase() {
        // GetParam is static and is called on gtest's interface by name, because this class does
        // not derive from it. That also lets it work this early, before that base of DesktopFonts
        // is built.
        const double points = std::get<0>(::testing::WithParamInterface<FontCase>::GetParam());
        if (points > 0) {
            QFont font = saved_;
            font.setPointSizeF(points);
            QApplication::setFont(font);
        }
    }
    // Bases go in reverse order, so RosterTest and its windows are destroyed before the old font
    // comes back.
    ~DesktopFontOfTheCase() { QApplication::setFont(saved_); }

  private:
    // Read before the constructor's body runs, so it holds the font from before the case's change.
    QFont saved_ = QApplication::font();
};

// The order of the bases matters: the font must be set before RosterTest is constructed. With
// RosterTest first, its windows would be made in the old font.
class DesktopFonts : public DesktopFontOfTheCase,
                     public RosterTest,
                     public ::testing::WithParamInterface<FontCase> {};

TEST_P(DesktopFonts, GrowEveryTextAndCutNone) {
    const FontWindow& which = std::get<1>(GetParam());
    world.AddWrestler("Al");
    world.AddWrestler("Bo");
    QWidget* window = OpenWindow(which.open, which.window);
    ASSERT_NE(window, nullptr);
    // Sizes mean something only once the window is on the screen and its pending layout events are
    // handled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    const double desktop = QApplication::font().pointSizeF();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool text = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                          qobject_cast<QGroupBox*>(w) || qobject_cast<QAbstractItemView*>(w);
        if (!w->isVisible() || !text) {
            continue;
        }
        // The small allowance absorbs rounding in fractional point sizes.
        EXPECT_GE(w->font().pointSizeF(), desktop - 0.01)
            << w->objectName().toStdString() << " on a " << desktop << " pt desktop";
        // An item view scrolls what does not fit, so its minimum size says nothing about cut
        // texts.
        if (!qobject_cast<QAbstractItemView*>(w)) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
        }
    }
    if (auto* menus = window->findChild<QMenuBar*>()) {
        // This is Qt's own name for the button that takes the menu titles that do not fit.
        auto* more = menus->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_FALSE(more && more->isVisible()) << "menu titles behind the extension";
        for (QAction* menu : menus->actions()) {
            EXPECT_TRUE(menus->rect().contains(menus->actionGeometry(menu)))
                << menu->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DesktopFonts,
    ::testing::Combine(
        ::testing::Values(0.0, 20.0),
        ::testing::Values(FontWindow{"Main", "", ""},
                          FontWindow{"About", "mnuHelp_About", "frmAbout"},
                          FontWindow{"RosterList", "mnuFed_Wrestlers", "frmEdit"},
                          FontWindow{"WrestlerEditor", "add wrestler", "frmWrestler"},
                          FontWindow{"TitleEditor", "add title", "frmTitles"},
                          FontWindow{"FedOptions", "mnuFed_FedOptions", "frmFedOptions"},
                          FontWindow{"MoveListEditor", "mnuDatabase_Moves", "frmMoves"},
                          FontWindow{"MatchCard", "mnuFed_BookCard", "frmOneOnOne"})),
    [](const auto& info) {
        // Test names allow no dot, so 20.0 becomes 20, as in AboutAt20Points; 0 gives
        // AboutAtTheDesktopsSize.
        const double points = std::get<0>(info.param);
        return std::string(std::get<1>(info.param).name) +
               (points > 0 ? "At" + std::to_string(static_cast<int>(points)) + "Points"
                           : "AtTheDesktopsSize");
    });

}  // namespace
}  // namespace tarrowby
