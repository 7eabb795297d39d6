// The wrestler editor as a user opens it: a double-click on a name in the
// roster list of the largest roster (32767 wrestlers), timed from the
// double-click to the editor's last repaint. The floor: a double-click on a
// bare Qt list view of a bare Qt model of the sorted names, in a bare
// dialog of the roster list's controls, which opens a bare dialog of the
// editor's widgets. Both lists stay shown throughout; each editor is
// closed again, untimed, before the next double-click.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QTest>
#include <memory>

#include "compare.h"
#include "gui/roster/frm_edit.h"
#include "gui/roster/roster_editors.h"
#include "largest_roster.h"

namespace tarrowby {
namespace {

using bench::Largest;
using bench::LargestRoster;

// The entry a user double-clicks: one in view, near the top.
constexpr int kClickedRow = 3;

// A double-click as the mouse delivers it: press, release, then the second
// press, which the system reports as a double-click, and its release.
void DoubleClick(QListView* list, int row) {
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QWidget* viewport = list->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// Waits for the window's paint, as ShowNow does.
void PaintNow(QWidget* window) {
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->grab());
}

// Closes an editor and lets everything it leaves behind happen.
void CloseNow(QWidget* window) {
    window->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void BM_DoubleClickWrestler(benchmark::State& state) {
    LargestRoster& largest = Largest();
    QWidget owner;
    RosterEditors editors(largest.model, largest.lists, largest.session, largest.services, &owner);
    frmEdit roster(largest.model, largest.lists, largest.services, editors);
    roster.setAttribute(Qt::WA_DeleteOnClose, false);
    roster.OpenFor(RecordKind::Wrestler);
    bench::ShowNow(&roster);
    auto* list = roster.findChild<QListView*>(QStringLiteral("List1"));

    QStringListModel names(largest.sortedWrestlerNames);
    bench::BareRosterList bare(names, roster.size());
    bench::ShowNow(&bare.dialog);
    std::unique_ptr<QDialog> bareEditor;
    QObject::connect(bare.list, &QListView::doubleClicked, &bare.dialog, [&] {
        bareEditor = std::make_unique<QDialog>();
        bench::BuildBareWrestlerEditor(bareEditor.get(), largest.singlesTitles);
        bareEditor->show();
    });

    CompareTimed(
        state, 0,
        [&] {
            const double seconds = SecondsOf([&] {
                DoubleClick(bare.list, kClickedRow);
                PaintNow(bareEditor.get());
            });
            bareEditor.reset();
            QApplication::processEvents();
            return seconds;
        },
        [&] {
            QDialog* editor = nullptr;
            const double seconds = SecondsOf([&] {
                DoubleClick(list, kClickedRow);
                editor = editors.OpenEditor();
                PaintNow(editor);
            });
            if (!editor) {
                state.SkipWithError("the double-click opened no editor");
                return seconds;
            }
            CloseNow(editor);
            return seconds;
        });
}
BENCHMARK(BM_DoubleClickWrestler)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace tarrowby
