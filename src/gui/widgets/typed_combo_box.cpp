#include "gui/widgets/typed_combo_box.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <memory>
#include <optional>

namespace tarrowby {

QComboBox* NewTypedComboBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // In the application's font from the start, whatever frame it goes
    // into: a combo box lays its whole list out again at every change of
    // its font, which for a list of thousands of names costs more than
    // making the window.
    box->setFont(QApplication::font(box));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // No completer: what is typed stays exactly what was typed, and with
    // none the box matches typed text case included.
    box->setCompleter(nullptr);
    // Typing over the entry picked leaves no entry picked, so a change to
    // that entry never puts its text over what was typed.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box](const QString& text) {
        if (box->currentIndex() >= 0 && box->itemText(box->currentIndex()) != text) {
            QLineEdit* edit = box->lineEdit();
            const int cursor = edit->cursorPosition();
            box->setCurrentIndex(-1);
            edit->setText(text);
            edit->setCursorPosition(cursor);
        }
    });
    // Sized by a number of characters, not by measuring every entry, so a
    // box of the whole roster opens at once.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(16);
    if (auto* list = qobject_cast<QListView*>(box->view())) {
        list->setUniformItemSizes(true);
    }
    return box;
}

void ShowChoice(QComboBox* box, const QString& text) {
    const int entry = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(entry);
    if (entry < 0) {
        box->setEditText(text);
    }
}

void KeepTextAsRowsGo(QComboBox* box) {
    // What the box shows before its list loses rows; Qt would pick a
    // neighbour of an entry that goes, or empty the box on a reset.
    auto kept = std::make_shared<std::optional<QString>>();
    QAbstractItemModel* model = box->model();
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, box,
                     [box, kept](const QModelIndex&, int first, int last) {
                         if (box->currentIndex() >= first && box->currentIndex() <= last) {
                             *kept = box->currentText();
                         }
                     });
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, box,
                     [box, kept] { *kept = box->currentText(); });
    auto restore = [box, kept] {
        if (*kept) {
            box->setCurrentIndex(-1);
            box->setEditText(**kept);
            kept->reset();
        }
    };
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, box, restore);
    QObject::connect(model, &QAbstractItemModel::modelReset, box, restore);
}

}  // namespace tarrowby
