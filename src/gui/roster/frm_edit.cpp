#include "gui/roster/frm_edit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/platform/window_helpers.h"
#include "gui/roster/record_form.h"
#include "gui/roster/roster_editors.h"

namespace tarrowby {
namespace {

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmEdit::frmEdit(DocumentModel& model, EditSession& session, Services& services,
                 RosterEditors& editors, QWidget* parent)
    : QDialog(parent, EditorFlags()),
      model_(model),
      session_(session),
      services_(services),
      editors_(editors) {
    setObjectName(QStringLiteral("frmEdit"));
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    List1_ = new QListWidget(Frame1_);
    List1_->setObjectName(QStringLiteral("List1"));
    List1_->setUniformItemSizes(true);
    List1_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBoxKeys(List1_);
    cmdAdd_ = Button(QStringLiteral("&Add"), "cmdAdd", this);
    cmdEdit_ = Button(QStringLiteral("&Edit"), "cmdEdit", this);
    cmdRemove_ = Button(QStringLiteral("&Remove"), "cmdRemove", this);
    cmdImport_ = Button(QStringLiteral("&Import"), "cmdImport", this);
    cmdOk_ = OkButton("cmdOk", this);

    (new QVBoxLayout(Frame1_))->addWidget(List1_);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmdAdd_, cmdEdit_, cmdRemove_, cmdImport_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(cmdOk_);
    auto* layout = new QHBoxLayout(ScrollingBody(this));
    layout->addWidget(Frame1_, 1);
    layout->addLayout(buttons);
    const QList<QWidget*> order = {List1_, cmdAdd_, cmdEdit_, cmdRemove_, cmdImport_, cmdOk_};
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }

    connect(cmdAdd_, &QPushButton::clicked, this, &frmEdit::Add);
    connect(cmdEdit_, &QPushButton::clicked, this, &frmEdit::Edit);
    connect(List1_, &QListWidget::itemDoubleClicked, this, &frmEdit::Edit);
    connect(cmdRemove_, &QPushButton::clicked, this, &frmEdit::Remove);
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&editors_, &RosterEditors::editorClosed, this, &frmEdit::EditorClosed);

    // The list follows the document.
    CloseWhenReplaced(this, model_);
    connect(&model_, &DocumentModel::recordAdded, this, [this](RecordKind kind, RecordId id) {
        const std::string* name = kind == kind_ ? NameOf(id) : nullptr;
        if (name && !RowOf(id)) {
            const auto editing = editors_.Editing();
            if (!editing || editing->second != id) {
                Insert(id, *name);
            }
        }
    });
    connect(&model_, &DocumentModel::recordChanged, this, &frmEdit::Changed);
    connect(&model_, &DocumentModel::recordRemoved, this, [this](RecordKind kind, RecordId id) {
        if (kind == kind_) {
            TakeOut(id);
        }
    });

    resize(320, 360);
    FinishWindow(this);
}

void frmEdit::OpenFor(RecordKind kind) {
    kind_ = kind;
    const bool wrestlers = kind == RecordKind::Wrestler;
    session_.RosterKind = wrestlers ? "Wrestlers" : "Titles";
    setWindowTitle(wrestlers ? QStringLiteral("Wrestler Editor") : QStringLiteral("Title Editor"));
    Frame1_->setTitle(wrestlers ? QStringLiteral("Roster") : QStringLiteral("Titles"));
    List1_->setAccessibleName(Frame1_->title());
    cmdImport_->setVisible(wrestlers);
    Rebuild();
    List1_->setFocus();
}

const std::string* frmEdit::NameOf(RecordId id) const {
    const FederationDocument& doc = model_.doc();
    if (kind_ == RecordKind::Wrestler) {
        std::optional<Position> at = doc.FindWrestler(id);
        return at ? &doc.Wrestler(*at).Name : nullptr;
    }
    std::optional<Position> at = doc.FindTitle(id);
    return at ? &doc.Title(*at).Title : nullptr;
}

const std::string& frmEdit::NameAt(size_t row) const {
    return *NameOf(rows_[row]);  // every entry's record is in the document
}

void frmEdit::Rebuild() {
    const FederationDocument& doc = model_.doc();
    const bool wrestlers = kind_ == RecordKind::Wrestler;
    // The record an open editor works on stays out of the list until the
    // editor closes.
    std::optional<RecordId> heldOut;
    if (auto editing = editors_.Editing(); editing && editing->first == kind_) {
        heldOut = editing->second;
    }
    // The model keeps the names in sorted order, so the list is filled in
    // one call from a list it shares.
    const std::vector<std::uint32_t>& sorted =
        wrestlers ? model_.SortedWrestlers().Positions() : model_.SortedTitles().Positions();
    QStringList texts =
        wrestlers ? model_.SortedWrestlers().Names() : model_.SortedTitles().Names();
    rows_.clear();
    rows_.reserve(sorted.size());
    for (size_t row = 0; row < sorted.size(); ++row) {
        const Position at = static_cast<Position>(sorted[row]) + 1;
        const RecordId id = wrestlers ? doc.WrestlerId(at) : doc.TitleId(at);
        if (id == heldOut) {
            texts.removeAt(static_cast<qsizetype>(row));
        } else {
            rows_.push_back(id);
        }
    }
    List1_->clear();
    List1_->addItems(texts);
}

size_t frmEdit::PlaceOf(RecordId id) const {
    const FederationDocument& doc = model_.doc();
    if (kind_ == RecordKind::Wrestler) {
        return model_.SortedWrestlers().PlaceOf(static_cast<size_t>(*doc.FindWrestler(id) - 1));
    }
    return model_.SortedTitles().PlaceOf(static_cast<size_t>(*doc.FindTitle(id) - 1));
}

void frmEdit::Insert(RecordId id, const std::string& name) {
    // The list shows the model's order, so the entry goes after every entry
    // the model places before it.
    const size_t place = PlaceOf(id);
    const auto at = std::partition_point(rows_.begin(), rows_.end(),
                                         [&](RecordId other) { return PlaceOf(other) < place; });
    const auto row = static_cast<int>(at - rows_.begin());
    rows_.insert(at, id);
    List1_->insertItem(row, services_.codec.ToDisplay(name));
}

std::optional<int> frmEdit::RowOf(RecordId id) const {
    auto found = std::find(rows_.begin(), rows_.end(), id);
    if (found == rows_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - rows_.begin());
}

void frmEdit::Detach(RecordId id) {
    if (std::optional<int> row = RowOf(id)) {
        delete List1_->takeItem(*row);
        rows_.erase(rows_.begin() + *row);
    }
}

void frmEdit::TakeOut(RecordId id) {
    Detach(id);
    // As when the list is rebuilt: nothing is picked for the user, so a
    // second Remove or Edit never acts on an entry the user did not choose.
    List1_->setCurrentRow(-1);
    List1_->clearSelection();
}

void frmEdit::Changed(RecordKind kind, RecordId id) {
    if (kind != kind_) {
        return;
    }
    std::optional<int> row = RowOf(id);
    const std::string* name = NameOf(id);
    if (!row || !name || List1_->item(*row)->text() == services_.codec.ToDisplay(*name)) {
        return;
    }
    const bool selected = List1_->item(*row)->isSelected();
    Detach(id);
    Insert(id, *name);
    if (selected) {
        List1_->setCurrentRow(*RowOf(id));
    }
}

bool frmEdit::EditorInTheWay() {
    if (QDialog* editor = editors_.OpenEditor()) {
        BringForward(editor);
        return true;
    }
    return false;
}

void frmEdit::Add() {
    if (EditorInTheWay()) {
        return;
    }
    session_.RosterKind = kind_ == RecordKind::Wrestler ? "Wrestlers" : "Titles";
    session_.EditMode = "new";
    editors_.OpenFromSession();
}

std::optional<std::string> frmEdit::SelectedName() const {
    const QListWidgetItem* item = List1_->currentItem();
    if (!item || !item->isSelected()) {
        return std::nullopt;
    }
    return NameAt(static_cast<size_t>(List1_->row(item)));
}

std::optional<Position> frmEdit::FirstNamed(const std::string& name) const {
    const FederationDocument& doc = model_.doc();
    return kind_ == RecordKind::Wrestler ? doc.FindWrestlerByName(name) : doc.FindTitleByName(name);
}

void frmEdit::Edit() {
    if (EditorInTheWay()) {
        return;
    }
    const std::optional<std::string> name = SelectedName();
    const std::optional<Position> at = name ? FirstNamed(*name) : std::nullopt;
    if (!at) {
        return;
    }
    const FederationDocument& doc = model_.doc();
    const bool wrestlers = kind_ == RecordKind::Wrestler;
    const RecordId id = wrestlers ? doc.WrestlerId(*at) : doc.TitleId(*at);
    session_.RosterKind = wrestlers ? "Wrestlers" : "Titles";
    session_.EditMode = "edit";
    (wrestlers ? session_.WrestlerEditIndex : session_.TitleEditIndex) = id;
    // Its entry leaves the list while it is edited; the editor's closing
    // puts it back.
    TakeOut(id);
    editors_.OpenFromSession();
}

void frmEdit::Remove() {
    if (EditorInTheWay()) {
        return;
    }
    const std::optional<std::string> name = SelectedName();
    if (!name) {
        return;
    }
    const bool wrestlers = kind_ == RecordKind::Wrestler;
    const MessageAnswer answer = services_.messages.Show(
        this, QStringLiteral("Delete %1?").arg(ExcerptOf(services_.codec.ToDisplay(*name))),
        wrestlers ? QStringLiteral("Delete Wrestler") : QStringLiteral("Delete Title"),
        MessageButtons::YesNo, MessageIcon::Exclamation);
    if (answer != MessageAnswer::Yes) {
        return;
    }
    if (std::optional<Position> at = FirstNamed(*name)) {
        model_.Remove(kind_, *at);
    }
    // The list is as if rebuilt: nothing selected, whichever entry went.
    List1_->setCurrentRow(-1);
    List1_->clearSelection();
}

void frmEdit::EditorClosed(RecordKind kind, std::optional<RecordId> record) {
    if (kind != kind_ || !record) {
        return;  // not this list's kind: nothing of it goes among these names
    }
    const std::string* name = NameOf(*record);
    if (!name) {
        return;  // the record has gone
    }
    if (!RowOf(*record)) {
        Insert(*record, *name);
    }
    List1_->setCurrentRow(*RowOf(*record));
}

}  // namespace tarrowby
