// Every window fits the screen and cuts no text, at any font size and on a
// small screen. The tests also run on an 800 x 600 screen at 192 dots per
// inch (which Qt lays out as 400 x 300), see tests/CMakeLists.txt.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "gui/main_window/frm_about.h"
#include "gui/widgets/named_colour.h"
#include "gui/windows/placement.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::RosterTest;

struct ShownWindow {
    const char* name;
    const char* open;
    const char* window;
    friend void PrintTo(const ShownWindow& c, std::ostream* os) { *os << c.name; }
};

class OnTheScreen : public RosterTest, public ::testing::WithParamInterface<ShownWindow> {};

TEST_P(OnTheScreen, FitsAndCutsNoText) {
    world.AddWrestler("The Incredible Masked Marvel of Old Tarrow Hill");
    world.AddWrestler("Bo");
    QWidget* window = OpenWindow(GetParam().open, GetParam().window);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << "window " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height()
        << " on a screen of " << area.width() << "x" << area.height();
    // Contents scroll only where the screen is too small for them.
    if (area.size().expandedTo(window->sizeHint()) == area.size()) {
        for (QScrollArea* scrolling :
             window->findChildren<QScrollArea*>(QStringLiteral("scrollArea"))) {
            EXPECT_FALSE(scrolling->verticalScrollBar()->isVisible());
            EXPECT_FALSE(scrolling->horizontalScrollBar()->isVisible());
        }
    }
    // Every text a label or button shows has the room it needs.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))) {
            continue;
        }
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, OnTheScreen,
    ::testing::Values(ShownWindow{"Main", "", ""},
                      ShownWindow{"About", "mnuHelp_About", "frmAbout"},
                      ShownWindow{"RosterList", "mnuFed_Wrestlers", "frmEdit"},
                      ShownWindow{"WrestlerEditor", "add wrestler", "frmWrestler"},
                      ShownWindow{"TitleEditor", "add title", "frmTitles"},
                      ShownWindow{"FedOptions", "mnuFed_FedOptions", "frmFedOptions"},
                      ShownWindow{"MoveListEditor", "mnuDatabase_Moves", "frmMoves"},
                      ShownWindow{"MatchCard", "mnuFed_BookCard", "frmOneOnOne"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a window's contents scroll (a small screen, large fonts), Tab and
// Shift+Tab never leave the focused control out of view: also from the
// buttons below the scrolling body into it, and by a click on a control
// half in view.
class TabKeys : public RosterTest, public ::testing::WithParamInterface<ShownWindow> {};

TEST_P(TabKeys, KeepTheFocusedControlInView) {
    world.AddWrestler("Al");
    QWidget* window = nullptr;
    if (std::string(GetParam().open) == "edit wrestler") {
        OpenRoster(RecordKind::Wrestler);
        Select("Al");
        Click(Roster(), "cmdEdit");
        window = WrestlerEditor();
    } else {
        window = OpenWindow(GetParam().open, GetParam().window);
    }
    ASSERT_NE(window, nullptr);
    testing::Active(window);
    // As small as a small screen makes it: its contents must scroll.
    window->resize(window->width(), window->minimumSizeHint().height() / 2);
    QApplication::processEvents();
    auto* area = testing::Child<QScrollArea>(window, "scrollArea");
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    QWidget* body = area->widget();
    const auto inView = [area](QWidget* control) {
        const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        return area->viewport()->rect().contains(shown);
    };
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            if (body->isAncestorOf(focus)) {
                EXPECT_TRUE(inView(focus)) << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab") << " to "
                                           << focus->objectName().toStdString();
            }
        }
    }
    // A click on a box cut by the bottom of the view.
    area->verticalScrollBar()->setValue(0);
    for (QLineEdit* box : body->findChildren<QLineEdit*>()) {
        const QPoint top = box->mapTo(area->viewport(), QPoint(0, 0));
        if (box->isVisible() && box != QApplication::focusWidget() &&
            !qobject_cast<QComboBox*>(box->parentWidget()) && top.y() > 0 &&
            top.y() < area->viewport()->height() && !inView(box)) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 2));
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_TRUE(inView(box)) << "a click on " << box->objectName().toStdString();
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TabKeys,
    ::testing::Values(ShownWindow{"WrestlerEditor", "edit wrestler", "frmWrestler"},
                      ShownWindow{"FedOptions", "mnuFed_FedOptions", "frmFedOptions"}),
    [](const auto& info) { return std::string(info.param.name); });

// The colours the About box and the wrestler editor name: themselves on a
// light palette, and readable on a dark one.
// The window colours of a palette (the light one is the desktop's own).
struct PaletteCase {
    const char* name;
    QColor window;  // invalid: the desktop's
    QColor text;
    friend void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.name; }
};

class Palettes : public RosterTest, public ::testing::WithParamInterface<PaletteCase> {
  protected:
    void SetUp() override {
        original_ = QApplication::palette();
        if (GetParam().window.isValid()) {
            const QColor window = GetParam().window;
            const QColor text = GetParam().text;
            QPalette palette;
            palette.setColor(QPalette::Window, window);
            palette.setColor(QPalette::WindowText, text);
            palette.setColor(QPalette::Base, window.darker(130));
            palette.setColor(QPalette::Text, text);
            palette.setColor(QPalette::Button, window.lighter(115));
            palette.setColor(QPalette::ButtonText, text);
            QApplication::setPalette(palette);
        }
        RosterTest::SetUp();
    }
    void TearDown() override {
        RosterTest::TearDown();
        QApplication::setPalette(original_);
    }

  private:
    QPalette original_;
};

TEST_P(Palettes, KeepTheNamedColoursReadable) {
    const bool light = !GetParam().window.isValid();
    QWidget* about = OpenWindow("mnuHelp_About", "frmAbout");
    ASSERT_NE(about, nullptr);
    const QColor window = about->palette().color(QPalette::Window);
    for (const auto& [label, named] :
         {std::pair{"lblName", QColor(Qt::red)}, std::pair{"lblVersion", QColor(Qt::red)},
          std::pair{"lblWeb", QColor(Qt::blue)}}) {
        const QColor shown =
            testing::Child<QLabel>(about, label)->palette().color(QPalette::WindowText);
        // Readable, in the named colour's own hue: itself where it reads
        // well already.
        EXPECT_GE(Contrast(shown, window), 4.5) << label;
        EXPECT_EQ(shown.hslHue(), named.hslHue()) << label << " " << shown.name().toStdString();
        if (Contrast(named, window) >= 4.5) {
            EXPECT_EQ(shown, named) << label;
        }
    }
    QWidget* editor = OpenWindow("add wrestler", "frmWrestler");
    ASSERT_NE(editor, nullptr);
    const QPalette box = testing::Child<QLineEdit>(editor, "txtMoveList")->palette();
    EXPECT_GE(Contrast(box.color(QPalette::Active, QPalette::Text),
                       box.color(QPalette::Active, QPalette::Base)),
              4.5);
    if (light) {
        EXPECT_EQ(box.color(QPalette::Active, QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, Palettes,
    ::testing::Values(PaletteCase{"Light", QColor(), QColor()},
                      PaletteCase{"Dark", QColor(0x2B, 0x2B, 0x2B), QColor(0xEE, 0xEE, 0xEE)},
                      PaletteCase{"MidGrey", QColor(0x7F, 0x7F, 0x7F), QColor(0x00, 0x00, 0x00)}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a window goes: centred when it fits, else its top-left corner kept
// on the part of the screen windows may use.
TEST(PlaceOnScreen, CentresWhatFitsAndKeepsTheTopLeftOnTheScreen) {
    const QRect screen(0, 0, 800, 600);
    const QRect available(0, 24, 800, 576);  // a panel along the top
    EXPECT_EQ(PlaceOnScreen(screen, available, QSize(300, 200)).topLeft(), QPoint(250, 200));
    EXPECT_EQ(PlaceOnScreen(screen, available, QSize(1160, 692)).topLeft(), QPoint(0, 24));
    EXPECT_EQ(PlaceOnScreen(screen, available, QSize(300, 580)).topLeft(), QPoint(250, 24));
}

}  // namespace
}  // namespace tarrowby
