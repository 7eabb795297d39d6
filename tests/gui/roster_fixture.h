#pragma once

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gui/main_window/frm_main.h"
#include "gui/roster/frm_edit.h"
#include "gui/roster/frm_fed_options.h"
#include "gui/roster/frm_titles.h"
#include "gui/roster/frm_wrestler.h"
#include "window_test.h"

namespace tarrowby::testing {

// The main window and its roster windows, driven as a user drives them.
class RosterTest : public ::testing::Test {
  protected:
    World world;
    frmMain& main{world.program.MainWindow()};

    void SetUp() override {
        main.show();
        Active(&main);
    }

    frmEdit* Roster() const { return main.findChild<frmEdit*>(); }
    frmWrestler* WrestlerEditor() const { return main.findChild<frmWrestler*>(); }
    frmTitles* TitleEditor() const { return main.findChild<frmTitles*>(); }
    frmFedOptions* FedOptions() const { return main.findChild<frmFedOptions*>(); }

    // Fed > Edit > Wrestlers or Titles.
    frmEdit* OpenRoster(RecordKind kind) {
        Trigger(&main, kind == RecordKind::Wrestler ? "mnuFed_Wrestlers" : "mnuFed_Titles");
        frmEdit* roster = Roster();
        Active(roster);
        return roster;
    }

    // The names a list shows, in order.
    static QStringList Names(const QAbstractItemView* list) {
        QStringList names;
        for (int i = 0; i < list->model()->rowCount(); ++i) {
            names << list->model()->index(i, 0).data().toString();
        }
        return names;
    }
    QAbstractItemView* List() const { return Child<QAbstractItemView>(Roster(), "List1"); }
    QStringList ListNames() const { return Names(List()); }
    // The selected entry's name; empty when none is selected.
    QString Selected() const {
        const QModelIndex current = List()->currentIndex();
        return current.isValid() && List()->selectionModel()->isSelected(current)
                   ? current.data().toString()
                   : QString();
    }
    // The list's entries with that name, in order.
    QModelIndexList Entries(const QString& name) const {
        return List()->model()->match(List()->model()->index(0, 0), Qt::DisplayRole, name, -1,
                                      Qt::MatchExactly);
    }

    std::vector<std::string> WrestlerNames() const {
        std::vector<std::string> names;
        for (const WrestlerRecord& w : world.doc().Wrestlers()) {
            names.push_back(w.Name);
        }
        return names;
    }

    // Clicks the list's entry with that text (the `nth` when several have
    // it).
    void Select(const QString& name, int nth = 0) {
        const QModelIndexList found = Entries(name);
        ASSERT_GT(found.size(), nth) << name.toStdString();
        List()->scrollTo(found[nth]);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                          List()->visualRect(found[nth]).center());
    }
    void DoubleClick(const QString& name, int nth = 0) {
        const QModelIndexList found = Entries(name);
        ASSERT_GT(found.size(), nth) << name.toStdString();
        List()->scrollTo(found[nth]);
        const QPoint at = List()->visualRect(found[nth]).center();
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, at);
    }

    static void Click(QWidget* window, const char* button) {
        Child<QPushButton>(window, button)->click();
        DeleteClosedWindows();
    }
    // Selects what the box holds and types over it, as a user does.
    static void TypeInto(QWidget* window, const char* box, const QString& text) {
        QWidget* edit = Child<QWidget>(window, box);
        if (auto* combo = qobject_cast<QComboBox*>(edit)) {
            edit = combo->lineEdit();
        }
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            TypeText(edit, text);
        }
    }
    static QString TextOf(QWidget* window, const char* box) {
        QWidget* widget = Child<QWidget>(window, box);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            return combo->currentText();
        }
        return Child<QLineEdit>(window, box)->text();
    }

    // Opens a window as a user does and gives it: "" the main window, "add
    // wrestler" or "add title" an editor through the roster list, else the
    // menu item `how` (a move list editor on a new file), giving the window
    // of object name `window`.
    QWidget* OpenWindow(const std::string& how, const char* window) {
        if (how.empty()) {
            return &main;
        }
        if (how == "add wrestler" || how == "add title") {
            OpenRoster(how == "add wrestler" ? RecordKind::Wrestler : RecordKind::Title);
            Click(Roster(), "cmdAdd");
        } else {
            world.dialogs.answers = {world.Path("new.tbm")};
            Trigger(&main, how.c_str());
        }
        return main.findChild<QWidget*>(QString::fromLatin1(window));
    }

    // Adds a wrestler or title through the roster list and its editor.
    void AddThroughEditor(RecordKind kind, const QString& name) {
        frmEdit* roster =
            Roster() && KindNamed(world.session.RosterKind) == kind ? Roster() : OpenRoster(kind);
        Click(roster, "cmdAdd");
        QWidget* editor = kind == RecordKind::Wrestler ? static_cast<QWidget*>(WrestlerEditor())
                                                       : static_cast<QWidget*>(TitleEditor());
        ASSERT_NE(editor, nullptr);
        TypeInto(editor, kind == RecordKind::Wrestler ? "txtName" : "txtTitle", name);
        Click(editor, kind == RecordKind::Wrestler ? "cmdOK" : "Command1");
    }
};

}  // namespace tarrowby::testing
