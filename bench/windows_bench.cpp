// The windows that list the whole roster, at the largest roster (32767
// wrestlers and titles). Opening each, against the floor of a bare Qt
// dialog of the same controls whose lists are views of a bare Qt model of
// the names, made before the clock starts as the program's own lists are.
// A record removed, added and renamed while the roster list and the match
// card are open, against the same changes made to bare Qt models shown by
// bare Qt views. None of the program's code is part of any floor. And the
// memory the document model holds for the document and the lists it
// keeps, beside the file's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "compare.h"
#include "gui/match/frm_one_on_one.h"
#include "gui/roster/frm_edit.h"
#include "gui/roster/frm_wrestler.h"
#include "gui/roster/roster_editors.h"
#include "heap_counter.h"
#include "largest_roster.h"

namespace tarrowby {
namespace {

using bench::BareCombo;
using bench::BareRosterList;
using bench::Largest;
using bench::LargestRoster;
using bench::ShowNow;

// The floor of the match card: a bare dialog of the same controls (two
// editable wrestler boxes, the "VS" label, the options' line edit and two
// short boxes, two buttons), both wrestler boxes views of one bare Qt model
// of the names in table order.
struct BareMatchCard {
    QDialog dialog;

    explicit BareMatchCard(QStringListModel& names) {
        auto* card = new QGridLayout;
        card->addWidget(new QLabel(QStringLiteral("Wrestler 1"), &dialog), 0, 0);
        card->addWidget(new QLabel(QStringLiteral("VS"), &dialog), 1, 1);
        card->addWidget(new QLabel(QStringLiteral("Wrestler 2"), &dialog), 0, 2);
        for (int column : {0, 2}) {
            QComboBox* box = BareCombo(&dialog);
            box->setEditable(true);
            box->setModel(&names);
            box->setCurrentIndex(column / 2);
            card->addWidget(box, 1, column);
        }
        auto* options = new QGroupBox(QStringLiteral("Match Options"), &dialog);
        auto* form = new QFormLayout(options);
        form->addRow(QStringLiteral("# of Moves"), new QLineEdit(QStringLiteral("45"), options));
        QComboBox* winner = BareCombo(options);
        winner->setEditable(true);
        winner->addItems(
            {QStringLiteral("Random"), QStringLiteral("Wrestler 1"), QStringLiteral("Wrestler 2")});
        form->addRow(QStringLiteral("Winner"), winner);
        QComboBox* ending = BareCombo(options);
        ending->setEditable(true);
        ending->addItems({QStringLiteral("Double DQ"), QStringLiteral("DQ"),
                          QStringLiteral("Finisher In Ring")});
        form->addRow(QStringLiteral("Match Ending"), ending);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(new QPushButton(QStringLiteral("&Ok"), &dialog));
        buttons->addWidget(new QPushButton(QStringLiteral("&Cancel"), &dialog));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addLayout(card);
        layout->addWidget(options);
        layout->addLayout(buttons);
    }
};

// The size the roster list opens at, so its floor shows as many rows.
QSize RosterListSize(LargestRoster& largest, RosterEditors& editors) {
    frmEdit roster(largest.model, largest.lists, largest.services, editors);
    roster.setAttribute(Qt::WA_DeleteOnClose, false);
    roster.OpenFor(RecordKind::Wrestler);
    ShowNow(&roster);
    return roster.size();
}

void BM_OpenRosterList(benchmark::State& state) {
    LargestRoster& largest = Largest();
    QWidget owner;
    RosterEditors editors(largest.model, largest.lists, largest.session, largest.services, &owner);
    QStringListModel names(largest.sortedWrestlerNames);
    const QSize size = RosterListSize(largest, editors);
    Compare(
        state, 0,
        [&] {
            BareRosterList bare(names, size);
            ShowNow(&bare.dialog);
        },
        [&] {
            frmEdit roster(largest.model, largest.lists, largest.services, editors);
            roster.setAttribute(Qt::WA_DeleteOnClose, false);
            roster.OpenFor(RecordKind::Wrestler);
            ShowNow(&roster);
        });
}
BENCHMARK(BM_OpenRosterList)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OpenMatchCard(benchmark::State& state) {
    LargestRoster& largest = Largest();
    QStringListModel names(largest.wrestlerNames);
    Compare(
        state, 0,
        [&] {
            BareMatchCard bare(names);
            ShowNow(&bare.dialog);
        },
        [&] {
            frmOneOnOne card(largest.model, largest.lists, largest.services);
            card.setAttribute(Qt::WA_DeleteOnClose, false);
            ShowNow(&card);
        });
}
BENCHMARK(BM_OpenMatchCard)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor of the wrestler editor: bare Qt widgets as many and as laid out
// as the editor's (two frames of labelled boxes, two scroll bars, six
// buttons), its title box filled with the singles titles in one call.
void BM_OpenWrestlerEditor(benchmark::State& state) {
    LargestRoster& largest = Largest();
    const RecordId first = largest.model.doc().WrestlerId(1);
    Compare(
        state, 0,
        [&] {
            QWidget bare;
            bench::BuildBareWrestlerEditor(&bare, largest.singlesTitles);
            ShowNow(&bare);
        },
        [&] {
            frmWrestler editor(largest.model, largest.lists, largest.services, first);
            editor.setAttribute(Qt::WA_DeleteOnClose, false);
            ShowNow(&editor);
        });
}
BENCHMARK(BM_OpenWrestlerEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A wrestler removed, added and renamed to a name that sorts elsewhere,
// with the roster list and the match card open. The floor: the same three
// changes made to two bare Qt models of the names (one sorted, shown by the
// bare roster list; one in table order, shown by the bare match card's
// boxes), each change found its place in the sorted one by the collator.
void BM_ChangeWhileListsAreOpen(benchmark::State& state) {
    LargestRoster& largest = Largest();
    QWidget owner;
    RosterEditors editors(largest.model, largest.lists, largest.session, largest.services, &owner);
    QStringListModel sorted(largest.sortedWrestlerNames);
    QStringListModel table(largest.wrestlerNames);
    BareRosterList bareList(sorted, RosterListSize(largest, editors));
    ShowNow(&bareList.dialog);
    BareMatchCard bareCard(table);
    ShowNow(&bareCard.dialog);
    frmEdit roster(largest.model, largest.lists, largest.services, editors);
    roster.setAttribute(Qt::WA_DeleteOnClose, false);
    roster.OpenFor(RecordKind::Wrestler);
    ShowNow(&roster);
    frmOneOnOne card(largest.model, largest.lists, largest.services);
    card.setAttribute(Qt::WA_DeleteOnClose, false);
    ShowNow(&card);
    // Where a name goes in the sorted list (the first of equal names).
    auto place = [&](const QString& name) {
        const QStringList& rows = sorted.stringList();
        return static_cast<int>(std::lower_bound(rows.begin(), rows.end(), name,
                                                 [&](const QString& row, const QString& wanted) {
                                                     return largest.collator.compare(row, wanted) <
                                                            0;
                                                 }) -
                                rows.begin());
    };
    // The roster is full: a wrestler from the middle goes first, then comes
    // back as a new record, which is renamed. Each change is followed by
    // the event loop's own work (the lists' layouts).
    auto bareChanges = [&] {
        const int middle = table.rowCount() / 2;
        const QString name = table.index(middle).data().toString();
        table.removeRows(middle, 1);
        sorted.removeRows(place(name), 1);
        QApplication::processEvents();
        const int added = table.rowCount();
        table.insertRows(added, 1);
        table.setData(table.index(added), name);
        const int sortedAt = place(name);
        sorted.insertRows(sortedAt, 1);
        sorted.setData(sorted.index(sortedAt), name);
        QApplication::processEvents();
        const QString renamed = QStringLiteral("Aaron the Opener ") + name;
        table.setData(table.index(added), renamed);
        sorted.removeRows(place(name), 1);
        const int renamedAt = place(renamed);
        sorted.insertRows(renamedAt, 1);
        sorted.setData(sorted.index(renamedAt), renamed);
        QApplication::processEvents();
    };
    auto changes = [](DocumentModel& model) {
        const Position middle = model.doc().WrestlerCount() / 2;
        const WrestlerRecord w = model.doc().Wrestler(middle);
        model.Remove<WrestlerRecord>(model.doc().WrestlerId(middle));
        QApplication::processEvents();
        RecordId id{};
        (void)model.Add<WrestlerRecord>(w, &id);
        QApplication::processEvents();
        WrestlerRecord renamed = w;
        renamed.Name = "Aaron the Opener " + w.Name;
        (void)model.Update<WrestlerRecord>(id, w, renamed);
        QApplication::processEvents();
    };
    Compare(state, 0, bareChanges, [&] { changes(largest.model); });
}
BENCHMARK(BM_ChangeWhileListsAreOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What a program holds for the largest file, opened as File > Open opens
// it: the document and the orders and lists the windows show, beside
// the file's size; and what a roster list and a match card add when open.
void BM_ModelMemory(benchmark::State& state) {
    LargestRoster& largest = Largest();
    const std::string path = largest.folder.File("largest.tbf");
    const double file = static_cast<double>(std::filesystem::file_size(path));
    double model = 0;
    double windows = 0;
    for (auto _ : state) {
        const size_t start = bench::HeapLive();
        // A second program over the same services: its model and the lists
        // it keeps, as the composition makes them.
        auto held = std::make_unique<Program>(largest.services);
        (void)held->model.Open(path);
        model = static_cast<double>(bench::HeapLive() - start);
        {
            QWidget owner;
            RosterEditors editors(held->model, held->lists, held->session, held->services, &owner);
            frmEdit roster(held->model, held->lists, held->services, editors);
            roster.setAttribute(Qt::WA_DeleteOnClose, false);
            roster.OpenFor(RecordKind::Wrestler);
            ShowNow(&roster);
            frmOneOnOne card(held->model, held->lists, held->services);
            card.setAttribute(Qt::WA_DeleteOnClose, false);
            ShowNow(&card);
            windows = static_cast<double>(bench::HeapLive() - start) - model;
        }
    }
    state.counters["model_over_file"] = model / file;
    state.counters["goal"] = 1.5;
    state.counters["windows_over_file"] = windows / file;
    state.counters["file_mb"] = file / (1 << 20);
}
BENCHMARK(BM_ModelMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarrowby

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
