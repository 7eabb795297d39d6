// A control takes the program's look and habits as it first comes on the
// screen, whenever its window made it, and keeps what its window set on it
// itself; a window that is not the program's (a message box, a file
// dialog) keeps Qt's own.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <limits>
#include <memory>

#include "gui/match/frm_one_on_one.h"
#include "gui/roster/frm_fed_options.h"
#include "gui/roster/frm_titles.h"
#include "gui/roster/frm_wrestler.h"
#include "gui/widgets/desktop_font.h"
#include "roster_fixture.h"

namespace tarrowby {
namespace {

using ::tarrowby::testing::Active;
using ::tarrowby::testing::RosterTest;
using ::tarrowby::testing::Trigger;

// A frame holding a label, a box and a button, and a button in a font of
// its own, added to a window.
struct AddedControls {
    explicit AddedControls(QWidget* window) {
        auto* frame = new QGroupBox(QStringLiteral("Added"), window);
        auto* inside = new QVBoxLayout(frame);
        label = new QLabel(QStringLiteral("Added box"), frame);
        // Made in the window and measured there before it goes into the
        // frame, as a layout may do.
        box = new QLineEdit(window);
        (void)box->sizeHint();
        button = new QPushButton(QStringLiteral("Added button"), frame);
        ownFont = new QPushButton(QStringLiteral("Small"), frame);
        QFont small = ownFont->font();
        small.setPointSizeF(DesktopPoints(6));
        ownFont->setFont(small);
        for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(box),
                                 static_cast<QWidget*>(button), static_cast<QWidget*>(ownFont)}) {
            inside->addWidget(control);
        }
        window->layout()->addWidget(frame);
        frame->show();
    }

    QLabel* label;
    QLineEdit* box;
    QPushButton* button;
    QPushButton* ownFont;
};

// What a box shows after a tab is pasted into it.
QString PasteATab(QLineEdit* box) {
    box->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("Big\tJim"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    return box->text();
}

class ControlHabits : public RosterTest {};

TEST_F(ControlHabits, AControlMadeAfterItsWindowLoadedTakesThemAsItIsShown) {
    Trigger(&main, "mnuFed_FedOptions");
    QPointer<QWidget> window = FedOptions();
    ASSERT_NE(window, nullptr);
    Active(window);
    AddedControls added(window);
    QApplication::processEvents();

    EXPECT_DOUBLE_EQ(added.button->font().pointSizeF(), DesktopPoints(9));
    EXPECT_EQ(added.button->font().family(), QStringLiteral("Verdana"));
    for (QWidget* inFrame :
         {static_cast<QWidget*>(added.label), static_cast<QWidget*>(added.box)}) {
        EXPECT_EQ(inFrame->font().family(), QApplication::font().family());
        EXPECT_DOUBLE_EQ(inFrame->font().pointSizeF(), QApplication::font().pointSizeF());
    }
    EXPECT_DOUBLE_EQ(added.ownFont->font().pointSizeF(), DesktopPoints(6));

    EXPECT_EQ(added.box->maxLength(), std::numeric_limits<int>::max());
    EXPECT_EQ(PasteATab(added.box), QStringLiteral("Big Jim"));
    QTest::keyClick(added.box, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(added.box->text(), QStringLiteral("Big Jim"));

    QSignalSpy pressed(added.button, &QPushButton::clicked);
    added.button->setFocus();
    QTest::keyClick(added.button, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());  // Enter pressed the added button, not Ok
}

// Every window with frames: what a frame holds is in the application's
// font, whether the window made it in the frame or moved it there, and only
// the frames' captions and the buttons are in Verdana.
TEST_F(ControlHabits, WhatAFrameHoldsIsInTheApplicationsFont) {
    world.AddWrestler("Al");
    world.AddWrestler("Bo");
    const std::unique_ptr<QWidget> windows[] = {
        std::make_unique<frmWrestler>(world.model, world.lists, world.services, std::nullopt),
        std::make_unique<frmTitles>(world.model, world.lists, world.services, std::nullopt),
        std::make_unique<frmFedOptions>(world.model, world.lists, world.services),
        std::make_unique<frmOneOnOne>(world.model, world.lists, world.services)};
    const QFont application = QApplication::font();
    for (const std::unique_ptr<QWidget>& window : windows) {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        int checked = 0;
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            EXPECT_EQ(frame->font().family(), QStringLiteral("Verdana"));
            for (QWidget* control : frame->findChildren<QWidget*>()) {
                if (qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control) ||
                    qobject_cast<QComboBox*>(control)) {
                    EXPECT_EQ(control->font().family(), application.family())
                        << window->objectName().toStdString() << " "
                        << control->objectName().toStdString();
                    EXPECT_DOUBLE_EQ(control->font().pointSizeF(), application.pointSizeF());
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 0) << window->objectName().toStdString();
    }
}

TEST_F(ControlHabits, AWindowNotTheProgramsKeepsQtsOwn) {
    QDialog other(&main);
    new QVBoxLayout(&other);
    AddedControls added(&other);
    other.show();
    Active(&other);

    EXPECT_NE(added.button->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(added.box->maxLength(), 32767);
    EXPECT_EQ(PasteATab(added.box), QStringLiteral("Big\tJim"));
}

}  // namespace
}  // namespace tarrowby
