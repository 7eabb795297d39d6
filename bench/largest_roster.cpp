/*
 * Prepares the largest federation once per process and builds the bare widgets that window timings
 * are compared with. The LargestRoster constructor saves a generated federation, opens it through
 * the model, then derives the name lists from the opened document. Those lists feed the bare
 * widgets: the sorted names can back a BareRosterList through a string list model, and the singles
 * titles can fill the editor's combo box. ShowNow brings either kind of window to a painted state.
 */
#include "largest_roster.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "core/document/federation_file.h"
#include "realistic.h"

namespace tarrowby::bench {

LargestRoster::LargestRoster() {
    const std::string path = folder.File("largest.tbf");
    FederationDocument doc = RealisticFederation(kMaxCount);
    if (!SaveFederationFile(doc, path).ok() || !model.Open(path).ok()) {
        throw std::runtime_error("cannot make the largest federation");
    }
    for (const WrestlerRecord& w : model.doc().Wrestlers()) {
        // Names are converted to display text here, once, so a floor that uses these lists does no
        // decoding of its own.
        wrestlerNames << codec.ToDisplay(w.Name);
    }
    for (const TitleRecord& t : model.doc().Titles()) {
        // Singles is compared as text, so only the exact spelling "True" counts.
        if (t.Singles == "True") {
            singlesTitles << codec.ToDisplay(t.Title);
        }
    }
    // This must come before the sort, whose comparisons go through this collator.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    sortedWrestlerNames = wrestlerNames;
    // Names that differ only in case compare equal, and the stable sort leaves them in table
    // order.
    std::stable_sort(
        sortedWrestlerNames.begin(), sortedWrestlerNames.end(),
        [this](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

LargestRoster& Largest() {
    // Built on the first call and shared by later ones, so a change made to its model is seen by
    // every later user.
    static LargestRoster largest;
    return largest;
}

QComboBox* BareCombo(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(16);
    return box;
}

void ShowNow(QWidget* window) {
    window->show();
    QApplication::processEvents();
    // grab() renders the window into a pixmap, so the painting is done before this returns;
    // DoNotOptimize keeps the result from being discarded.
    benchmark::DoNotOptimize(window->grab());
}

// The list starts without a parent and is handed to the frame below, so the dialog ends up owning
// it. The model is not owned and must outlive the list.
BareRosterList::BareRosterList(QStringListModel& names, QSize size) : list(new QListView) {
    auto* frame = new QGroupBox(QStringLiteral("Wrestlers"), &dialog);
    list->setParent(frame);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setModel(&names);
    (new QVBoxLayout(frame))->addWidget(list);
    auto* buttons = new QVBoxLayout;
    for (const char* caption : {"&Add", "&Edit", "&Remove", "&Import"}) {
        buttons->addWidget(new QPushButton(QString::fromLatin1(caption), &dialog));
    }
    buttons->addStretch();
    buttons->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    dialog.resize(size);
}

void BuildBareWrestlerEditor(QWidget* window, const QStringList& titles) {
    auto* layout = new QVBoxLayout(window);
    auto* frames = new QHBoxLayout;
    layout->addLayout(frames);
    for (int frame = 0; frame < 2; ++frame) {
        auto* box = new QGroupBox(QStringLiteral("Frame"), window);
        auto* grid = new QGridLayout(box);
        // Frame 0 has nine rows: eight line edits and the title box at row 6. Frame 1 has six:
        // four line edits and scroll bars at rows 2 and 3.
        for (int row = 0; row < (frame == 0 ? 9 : 6); ++row) {
            grid->addWidget(new QLabel(QStringLiteral("Label"), box), row, 0);
            if (frame == 0 && row == 6) {
                QComboBox* box6 = BareCombo(box);
                box6->addItems(titles);
                grid->addWidget(box6, row, 1);
            } else if (frame == 1 && (row == 2 || row == 3)) {
                grid->addWidget(new QScrollBar(Qt::Horizontal, box), row, 1);
            } else {
                grid->addWidget(new QLineEdit(QStringLiteral("Text"), box), row, 1);
            }
        }
        frames->addWidget(box);
    }
    auto* buttons = new QHBoxLayout;
    for (int b = 0; b < 6; ++b) {
        buttons->addWidget(new QPushButton(QStringLiteral("Button"), window));
    }
    layout->addLayout(buttons);
}

}  // namespace tarrowby::bench
