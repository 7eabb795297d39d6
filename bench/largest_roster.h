#pragma once

// What the window benchmarks share: the largest federation loaded as Open
// loads it, with a program around it, and the bare Qt widgets their floors
// are made of. None of the program's code is part of a floor.
#include <QCollator>
#include <QDialog>
#include <QStringList>
#include <QStringListModel>

#include "gui/main_window/program.h"
#include "quiet_services.h"
#include "scratch_files.h"

class QComboBox;
class QListView;

namespace tarrowby::bench {

// The largest federation (32767 wrestlers and titles), loaded the way Open
// loads it, and everything a window needs; the names the floors show, made
// once.
struct LargestRoster {
    testing::TempDir folder;
    NoMessages messages;
    NoDialogs dialogs;
    FixedFolder programFolder{folder.path()};
    SystemRandomSource random;
    Cp1252Codec codec;
    Program program{{messages, dialogs, programFolder, random, codec}};
    Services& services = program.services;
    DocumentModel& model = program.model;
    DocumentLists& lists = program.lists;
    EditSession& session = program.session;
    QStringList wrestlerNames;  // in table order
    QStringList singlesTitles;
    QCollator collator;
    QStringList sortedWrestlerNames;  // in the collator's order

    LargestRoster();
};

LargestRoster& Largest();

// A bare combo box sized as the program sizes its own (by a number of
// characters): a combo box left to Qt's default measures every entry, which
// alone takes ten times as long at this size.
QComboBox* BareCombo(QWidget* parent);

// Shows the window and lets it lay itself out and paint, as the event loop
// does when it first appears.
void ShowNow(QWidget* window);

// The floor of the roster list: a bare dialog of the same controls (a
// framed list, five buttons), its list a bare Qt list view of a bare Qt
// model of the sorted names, at the size the roster list opens at.
struct BareRosterList {
    QDialog dialog;
    QListView* list;

    BareRosterList(QStringListModel& names, QSize size);
};

// The floor of the wrestler editor: bare Qt widgets as many and as laid out
// as the editor's (two frames of labelled boxes, two scroll bars, six
// buttons) on `window`, its title box filled with `titles` in one call.
void BuildBareWrestlerEditor(QWidget* window, const QStringList& titles);

}  // namespace tarrowby::bench
