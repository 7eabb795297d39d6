#include "gui/roster/frm_edit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/roster/record_editor.h"
#include "gui/roster/roster_editors.h"
#include "gui/roster/roster_windows.h"
#include "gui/widgets/control_habits.h"
#include "gui/widgets/desktop_font.h"
#include "gui/widgets/idle_button.h"
#include "gui/widgets/list_keys.h"
#include "gui/widgets/long_list_view.h"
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

frmEdit::frmEdit(DocumentModel& model, DocumentLists& lists, Services& services,
                 RosterEditors& editors, QWidget* parent)
    : QDialog(parent, EditorFlags()),
      model_(model),
      lists_(lists),
      services_(services),
      editors_(editors),
      shown_(this) {
    setObjectName(QStringLiteral("frmEdit"));
    TakeControlHabits(this);
    setAttribute(Qt::WA_DeleteOnClose);

    frame_ = new QGroupBox(this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    names_ = new LongListView(frame_);
    names_->setObjectName(QStringLiteral("List1"));
    names_->setSelectionMode(QAbstractItemView::SingleSelection);
    names_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    names_->setModel(&shown_);
    ListBoxKeys(names_);
    add_ = Button(QStringLiteral("&Add"), "cmdAdd", this);
    edit_ = Button(QStringLiteral("&Edit"), "cmdEdit", this);
    remove_ = Button(QStringLiteral("&Remove"), "cmdRemove", this);
    import_ = Button(QStringLiteral("&Import"), "cmdImport", this);
    DoesNothingYet(import_);
    ok_ = OkButton("cmdOk", this);

    (new QVBoxLayout(frame_))->addWidget(names_);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add_, edit_, remove_, import_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(ok_);
    auto* layout = new QHBoxLayout(ScrollingBody(this));
    layout->addWidget(frame_, 1);
    layout->addLayout(buttons);
    const QList<QWidget*> order = {names_, add_, edit_, remove_, ok_};
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }

    connect(add_, &QPushButton::clicked, this, &frmEdit::Add);
    connect(edit_, &QPushButton::clicked, this, &frmEdit::Edit);
    connect(names_, &QListView::doubleClicked, this, &frmEdit::Edit);
    connect(remove_, &QPushButton::clicked, this, &frmEdit::Remove);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&editors_, &RosterEditors::editorClosed, this, &frmEdit::EditorClosed);
    CloseWhenReplaced(this, model_);

    resize(DesktopPixels(320), DesktopPixels(360));
    FinishWindow(this);
}

RecordKind frmEdit::Kind() const {
    return editors_.ListKind();
}

void frmEdit::OpenFor(RecordKind kind) {
    editors_.ListShown(kind);
    ForKind(kind, [this](auto k) {
        using Windows = WindowsOf<decltype(k)>;
        setWindowTitle(QString::fromLatin1(Windows::kListCaption));
        frame_->setTitle(QString::fromLatin1(Windows::kListFrame));
        import_->setVisible(Windows::kImports);
    });
    names_->setAccessibleName(frame_->title());
    // The record an open editor works on stays out of the list until the
    // editor closes.
    std::optional<RecordId> editing;
    if (auto open = editors_.Editing(); open && open->first == kind) {
        editing = open->second;
    }
    shown_.SetLeftOut(std::nullopt);
    shown_.setSourceModel(&lists_.Sorted(kind));
    shown_.SetLeftOut(editing);
    SelectNothing();
    names_->setFocus();
}

void frmEdit::SelectNothing() {
    // Qt keeps the current entry and the selection apart, and FirstWithSelectedName looks at both,
    // so both are cleared.
    names_->setCurrentIndex({});
    names_->clearSelection();
}

bool frmEdit::EditorInTheWay() {
    // The question names no kind, so an open title editor also holds up the wrestlers' list, and
    // the other way round.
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
    const RecordKind kind = Kind();
    const bool fits = ForKind(kind, [this](auto k) {
        using Record = typename decltype(k)::Record;
        if (const Status room = model_.doc().RoomFor<Record>(); !room.ok()) {
            TellProblem(services_.messages, this, NotStored(QString::fromLatin1(k.kNoun), room));
            return false;
        }
        return true;
    });
    if (fits) {
        editors_.Open(kind, std::nullopt);
    }
}

std::optional<RecordId> frmEdit::FirstWithSelectedName() const {
    const QModelIndex current = names_->currentIndex();
    if (!current.isValid() || !names_->selectionModel()->isSelected(current)) {
        return std::nullopt;
    }
    const auto at = static_cast<Position>(current.data(PositionRole).toInt());
    // The sorted order finds it among the few names that sort with it.
    const RecordKind kind = Kind();
    const size_t first = lists_.Sorted(kind).KeptOrder().FirstNamedAs(IndexOfPosition(at));
    return model_.IdAt(kind, PositionOfIndex(first));
}

void frmEdit::Edit() {
    if (EditorInTheWay()) {
        return;
    }
    const std::optional<RecordId> id = FirstWithSelectedName();
    if (!id) {
        return;
    }
    // Its entry leaves the list while it is edited; the editor's closing
    // puts it back. Nothing is picked in its place.
    shown_.SetLeftOut(id);
    SelectNothing();
    editors_.Open(Kind(), id);
}

void frmEdit::Remove() {
    if (EditorInTheWay()) {
        return;
    }
    const std::optional<RecordId> id = FirstWithSelectedName();
    if (!id) {
        return;
    }
    ForKind(Kind(), [&](auto k) {
        using Record = typename decltype(k)::Record;
        const std::optional<Position> at = model_.doc().Find<Record>(*id);
        const QString name = services_.codec.ToDisplay(model_.doc().Field(*at, k.kName));
        const MessageAnswer answer =
            services_.messages.Show(this, QStringLiteral("Delete %1?").arg(ExcerptOf(name)),
                                    QString::fromLatin1(WindowsOf<decltype(k)>::kRemoveCaption),
                                    MessageButtons::YesNo, MessageIcon::Exclamation);
        if (answer != MessageAnswer::Yes) {
            return;
        }
        model_.Remove<Record>(*id);
        // As if the list were rebuilt: nothing selected, whichever entry went.
        SelectNothing();
    });
}

void frmEdit::EditorClosed(RecordKind kind, std::optional<RecordId> record) {
    if (kind != Kind()) {
        return;  // not this list's kind: nothing of it goes among these names
    }
    shown_.SetLeftOut(std::nullopt);
    const std::optional<Position> at = record ? model_.PositionOf(kind, *record) : std::nullopt;
    if (!at) {
        return;  // no record, or it has gone
    }
    // The entry back, selected.
    const NameListModel& sorted = lists_.Sorted(kind);
    const QModelIndex shown = shown_.mapFromSource(sorted.index(sorted.RowOf(*at)));
    names_->setCurrentIndex(shown);
    names_->scrollTo(shown);
}

}  // namespace tarrowby
