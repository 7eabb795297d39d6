#include "gui/widgets/list_keys.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include "gui/widgets/spoken_entry.h"

namespace tarrowby {
namespace {

// What moves through a list: the keys whose landing entry gets selected.
bool MovesThroughList(const QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return !key->text().isEmpty() && key->text().front().isPrint() &&
                   !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    }
}

class ListKeys : public QObject {
  public:
    explicit ListKeys(QAbstractItemView* list) : QObject(list), list_(list) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || handling_) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        QItemSelectionModel* selection = list_->selectionModel();
        QAbstractItemModel* model = list_->model();
        if (!selection || !model || model->rowCount(list_->rootIndex()) == 0) {
            return false;
        }
        const bool space = (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select) &&
                           !(key->modifiers() & Qt::ControlModifier);
        if (!selection->hasSelection()) {
            // Nothing is picked yet: the focus mark on the first entry is
            // no choice, and these keys pick that first entry.
            switch (key->key()) {
                case Qt::Key_Home:
                case Qt::Key_Up:
                case Qt::Key_Down:
                case Qt::Key_PageUp:
                    Select(model->index(0, 0, list_->rootIndex()));
                    return true;
                default:
                    if (space) {
                        Select(model->index(0, 0, list_->rootIndex()));
                        return true;
                    }
                    break;
            }
        }
        if (!MovesThroughList(key)) {
            return false;
        }
        // With no entry current at all, a key moves as from the first, where
        // the focus mark would be.
        if (!list_->currentIndex().isValid()) {
            selection->setCurrentIndex(model->index(0, 0, list_->rootIndex()),
                                       QItemSelectionModel::NoUpdate);
        }
        // The list moves as it always does; then the entry it landed on is
        // selected, also when that is where it already was.
        handling_ = true;
        QCoreApplication::sendEvent(list_, event);
        handling_ = false;
        const QModelIndex current = list_->currentIndex();
        if (current.isValid() && !selection->isSelected(current)) {
            Select(current);
        }
        return true;
    }

  private:
    void Select(const QModelIndex& index) {
        const bool stays = index == list_->currentIndex();
        list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        list_->scrollTo(index);
        if (stays) {
            TellFocusedEntry(list_, index);  // Qt tells only of a move
        }
    }

    QAbstractItemView* list_;
    bool handling_ = false;
};

}  // namespace

void ListBoxKeys(QAbstractItemView* list) {
    list->installEventFilter(new ListKeys(list));
}

}  // namespace tarrowby
