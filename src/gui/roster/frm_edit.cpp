#include "gui/roster/frm_edit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/roster/record_editor.h"
#include "gui/roster/roster_editors.h"
#include "gui/widgets/desktop_font.h"
#include "gui/widgets/list_keys.h"
#include "gui/widgets/long_list_view.h"
#include "gui/widgets/look.h"
#include "gui/windows/finish_window.h"
#include "gui/windows/placement.h"
#include "gui/windows/scrolling_body.h"

namespace tarrowby {
namespace {

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

frmEdit::frmEdit(DocumentModel& model, EditSession& session, Services& services,
                 RosterEditors& editors, QWidget* parent)
    : QDialog(parent, EditorFlags()),
      model_(model),
      session_(session),
      services_(services),
      editors_(editors),
      shown_(this) {
    setObjectName(QStringLiteral("frmEdit"));
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    List1_ = new LongListView(Frame1_);
    List1_->setObjectName(QStringLiteral("List1"));
    List1_->setSelectionMode(QAbstractItemView::SingleSelection);
    List1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1_->setModel(&shown_);
    ListLook(List1_);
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
    connect(List1_, &QListView::doubleClicked, this, &frmEdit::Edit);
    connect(cmdRemove_, &QPushButton::clicked, this, &frmEdit::Remove);
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&editors_, &RosterEditors::editorClosed, this, &frmEdit::EditorClosed);
    CloseWhenReplaced(this, model_);

    resize(DesktopPixels(320), DesktopPixels(360));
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
    // The record an open editor works on stays out of the list until the
    // editor closes.
    std::optional<RecordId> editing;
    if (auto open = editors_.Editing(); open && open->first == kind_) {
        editing = open->second;
    }
    shown_.SetLeftOut(std::nullopt);
    shown_.setSourceModel(model_.SortedList(kind));
    shown_.SetLeftOut(editing);
    SelectNothing();
    List1_->setFocus();
}

void frmEdit::SelectNothing() {
    List1_->setCurrentIndex({});
    List1_->clearSelection();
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
    // A full federation is told at once, before anything is typed in vain.
    const bool wrestlers = kind_ == RecordKind::Wrestler;
    if (const Status room =
            wrestlers ? model_.doc().RoomForWrestler() : model_.doc().RoomForTitle();
        !room.ok()) {
        TellProblem(
            services_.messages, this,
            NotStored(wrestlers ? QStringLiteral("wrestler") : QStringLiteral("title"), room));
        return;
    }
    session_.RosterKind = wrestlers ? "Wrestlers" : "Titles";
    session_.EditMode = "new";
    editors_.OpenFromSession();
}

std::optional<RecordId> frmEdit::FirstWithSelectedName() const {
    const QModelIndex current = List1_->currentIndex();
    if (!current.isValid() || !List1_->selectionModel()->isSelected(current)) {
        return std::nullopt;
    }
    const FederationDocument& doc = model_.doc();
    const auto at = static_cast<Position>(current.data(PositionRole).toInt());
    const bool wrestlers = kind_ == RecordKind::Wrestler;
    const std::optional<Position> first =
        wrestlers ? doc.FindWrestlerByName(doc.Field(at, &WrestlerRecord::Name))
                  : doc.FindTitleByName(doc.Field(at, &TitleRecord::Title));
    if (!first) {
        return std::nullopt;
    }
    return wrestlers ? doc.WrestlerId(*first) : doc.TitleId(*first);
}

void frmEdit::Edit() {
    if (EditorInTheWay()) {
        return;
    }
    const std::optional<RecordId> id = FirstWithSelectedName();
    if (!id) {
        return;
    }
    const bool wrestlers = kind_ == RecordKind::Wrestler;
    session_.RosterKind = wrestlers ? "Wrestlers" : "Titles";
    session_.EditMode = "edit";
    (wrestlers ? session_.WrestlerEditIndex : session_.TitleEditIndex) = *id;
    // Its entry leaves the list while it is edited; the editor's closing
    // puts it back. Nothing is picked in its place.
    shown_.SetLeftOut(id);
    SelectNothing();
    editors_.OpenFromSession();
}

void frmEdit::Remove() {
    if (EditorInTheWay()) {
        return;
    }
    const std::optional<RecordId> id = FirstWithSelectedName();
    if (!id) {
        return;
    }
    const bool wrestlers = kind_ == RecordKind::Wrestler;
    const std::optional<Position> at = model_.PositionOf(kind_, *id);
    const QString name =
        services_.codec.ToDisplay(wrestlers ? model_.doc().Field(*at, &WrestlerRecord::Name)
                                            : model_.doc().Field(*at, &TitleRecord::Title));
    const MessageAnswer answer = services_.messages.Show(
        this, QStringLiteral("Delete %1?").arg(ExcerptOf(name)),
        wrestlers ? QStringLiteral("Delete Wrestler") : QStringLiteral("Delete Title"),
        MessageButtons::YesNo, MessageIcon::Exclamation);
    if (answer != MessageAnswer::Yes) {
        return;
    }
    model_.Remove(kind_, *id);
    // As if the list were rebuilt: nothing selected, whichever entry went.
    SelectNothing();
}

void frmEdit::EditorClosed(RecordKind kind, std::optional<RecordId> record) {
    if (kind != kind_) {
        return;  // not this list's kind: nothing of it goes among these names
    }
    shown_.SetLeftOut(std::nullopt);
    const std::optional<Position> at = record ? model_.PositionOf(kind, *record) : std::nullopt;
    if (!at) {
        return;  // no record, or it has gone
    }
    // The entry back, selected.
    const RosterList* names = model_.SortedList(kind);
    const QModelIndex shown =
        shown_.mapFromSource(names->index(names->RowOf(static_cast<size_t>(*at - 1))));
    List1_->setCurrentIndex(shown);
    List1_->scrollTo(shown);
}

}  // namespace tarrowby
