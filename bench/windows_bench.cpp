// Opening the windows that list the whole roster, at the largest roster
// (32767 wrestlers and titles), against the floor: bare Qt widgets of the
// same kind filled with the same names in one call and shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include "compare.h"
#include "core/document/federation_file.h"
#include "gui/match/frm_one_on_one.h"
#include "gui/roster/frm_edit.h"
#include "gui/roster/frm_wrestler.h"
#include "gui/roster/roster_editors.h"
#include "realistic.h"
#include "scratch_files.h"

namespace tarrowby {
namespace {

class NoMessages : public MessageBoxes {
  public:
    MessageAnswer Show(QWidget*, const QString&, const QString&, MessageButtons,
                       MessageIcon) override {
        return MessageAnswer::Ok;
    }
};

class NoDialogs : public FileDialogs {
  public:
    std::optional<std::string> Open(QWidget*, const FileDialogRequest&) override { return {}; }
    std::optional<std::string> Save(QWidget*, const FileDialogRequest&) override { return {}; }
};

// The largest federation, loaded the way Open loads it, and everything a
// window needs.
struct LargestRoster {
    testing::TempDir folder;
    NoMessages messages;
    NoDialogs dialogs;
    FixedFolder programFolder{folder.path()};
    SystemRandomSource random;
    Cp1252Codec codec;
    Services services{messages, dialogs, programFolder, random, codec};
    DocumentModel model{codec};
    EditSession session;
    QStringList wrestlerNames;
    QStringList singlesTitles;

    LargestRoster() {
        const std::string path = folder.File("largest.tbf");
        FederationDocument doc = bench::RealisticFederation(kMaxCount);
        if (!SaveFederationFile(doc, path).ok() || !model.Open(path).ok()) {
            throw std::runtime_error("cannot make the largest federation");
        }
        for (const WrestlerRecord& w : model.doc().Wrestlers()) {
            wrestlerNames << codec.ToDisplay(w.Name);
        }
        for (const TitleRecord& t : model.doc().Titles()) {
            if (t.Singles == "True") {
                singlesTitles << codec.ToDisplay(t.Title);
            }
        }
    }
};

LargestRoster& Largest() {
    static LargestRoster largest;
    return largest;
}

// A bare combo box sized as the program sizes its own (by a number of
// characters): a combo box left to Qt's default measures every entry, which
// alone takes ten times as long at this size.
QComboBox* BareCombo(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(16);
    return box;
}

// Shows the window and lets it lay itself out and paint, as the event loop
// does when it first appears.
void ShowNow(QWidget* window) {
    window->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->grab());
}

void BM_OpenRosterList(benchmark::State& state) {
    LargestRoster& largest = Largest();
    QWidget owner;
    RosterEditors editors(largest.model, largest.session, largest.services, &owner);
    Compare(
        state, 0,
        [&] {
            QListWidget list;
            list.setUniformItemSizes(true);
            list.addItems(largest.wrestlerNames);
            ShowNow(&list);
        },
        [&] {
            frmEdit roster(largest.model, largest.session, largest.services, editors);
            roster.setAttribute(Qt::WA_DeleteOnClose, false);
            roster.OpenFor(RecordKind::Wrestler);
            ShowNow(&roster);
        });
}
BENCHMARK(BM_OpenRosterList)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OpenMatchCard(benchmark::State& state) {
    LargestRoster& largest = Largest();
    Compare(
        state, 0,
        [&] {
            QWidget bare;
            QComboBox* first = BareCombo(&bare);
            QComboBox* second = BareCombo(&bare);
            first->addItems(largest.wrestlerNames);
            second->addItems(largest.wrestlerNames);
            ShowNow(&bare);
        },
        [&] {
            frmOneOnOne card(largest.model, largest.services);
            card.setAttribute(Qt::WA_DeleteOnClose, false);
            ShowNow(&card);
        });
}
BENCHMARK(BM_OpenMatchCard)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OpenWrestlerEditor(benchmark::State& state) {
    LargestRoster& largest = Largest();
    const RecordId first = largest.model.doc().WrestlerId(1);
    Compare(
        state, 0,
        [&] {
            QWidget bare;
            BareCombo(&bare)->addItems(largest.singlesTitles);
            ShowNow(&bare);
        },
        [&] {
            frmWrestler editor(largest.model, largest.services, first);
            editor.setAttribute(Qt::WA_DeleteOnClose, false);
            ShowNow(&editor);
        });
}
BENCHMARK(BM_OpenWrestlerEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
