/*
 * Builds a plain Qt window entirely in its constructor: menus first, then the central widget, then
 * title and size. AddMenu turns a table of captions and shortcuts into one top-level menu, while
 * the Fed menu is completed by hand, as such a table has no way to hold a submenu. No item is
 * connected to anything here; a caller gets at the Save item through the save pointer, which the
 * constructor sets.
 */
#include "bare_main_window.h"

#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>

namespace tarrowby::bench {
namespace {

// A menu's items, a caption and its shortcut each; an empty caption is a
// separator.
using Items = std::initializer_list<std::pair<const char*, QKeySequence>>;

QMenu* AddMenu(QMenuBar* bar, const char* caption, Items items) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    for (const auto& [item, shortcut] : items) {
        if (*item == '\0') {
            menu->addSeparator();
        } else {
            // An empty QKeySequence leaves the item without a shortcut.
            menu->addAction(QString::fromLatin1(item))->setShortcut(shortcut);
        }
    }
    return menu;
}

}  // namespace

BareMainWindow::BareMainWindow() {
    QMenu* file = AddMenu(menuBar(), "&File",
                          {{"New", Qt::CTRL | Qt::Key_N},
                           {"", {}},
                           {"&Open", Qt::CTRL | Qt::Key_O},
                           {"&Save", Qt::CTRL | Qt::Key_S},
                           {"Save &As", {}},
                           {"", {}},
                           {"&Exit", {}}});
    // actions() counts separators too: New is 0, the separator 1, Open 2 and Save 3. Adding or
    // removing an entry above Save changes which item this picks.
    save = file->actions()[3];
    AddMenu(menuBar(), "&Database",
            {{"&Moves", Qt::CTRL | Qt::Key_M},
             {"&Commentary", {}},
             {"&Gimmicks", Qt::CTRL | Qt::Key_G},
             {"&Arenas", {}}});
    // The table ends in a separator so that the Edit submenu, appended next, stands apart from Fed
    // Options.
    QMenu* fed = AddMenu(menuBar(), "F&ed", {{"&Fed Options", {}}, {"", {}}});
    QMenu* edit = fed->addMenu(QStringLiteral("&Edit"));
    for (const auto& [item, shortcut] : Items{{"&Wrestlers", Qt::CTRL | Qt::Key_W},
                                              {"&Teams", Qt::CTRL | Qt::Key_T},
                                              {"T&itles", {}},
                                              {"&Commentators", {}},
                                              {"&Referees", {}}}) {
        edit->addAction(QString::fromLatin1(item))->setShortcut(shortcut);
    }
    fed->addSeparator();
    fed->addAction(QStringLiteral("&Book Card"))->setShortcut(Qt::CTRL | Qt::Key_B);
    fed->addAction(QStringLiteral("&Rankings"));
    AddMenu(menuBar(), "&Help", {{"&Help", {}}, {"", {}}, {"&About", {}}});

    auto* central = new QWidget(this);
    auto* frame = new QGroupBox(QStringLiteral("Federation"), central);
    auto* list = new QListWidget(frame);
    list->addItems({QStringLiteral("Edit Fed"), QStringLiteral("Edit Wrestler"),
                    QStringLiteral("Edit Tag Teams"), QStringLiteral("Edit Titles"),
                    QStringLiteral("Edit Referees"), QStringLiteral("Edit Commentators"),
                    QStringLiteral("Book Card"), QStringLiteral("Rankings")});
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(list);
    inner->addWidget(new QPushButton(QStringLiteral("Run Option"), frame));
    (new QVBoxLayout(central))->addWidget(frame);
    setCentralWidget(central);
    // Qt replaces [*] with an asterisk while the window is marked modified and shows nothing there
    // otherwise.
    setWindowTitle(QStringLiteral("Federation[*]"));
    resize(300, 320);
}

}  // namespace tarrowby::bench
