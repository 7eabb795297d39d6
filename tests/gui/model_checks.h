#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstring>

#include "gui/document/document_lists.h"

namespace tarrowby::testing {

// Whether `model` is one of the program's own (not one of Qt's).
inline bool IsProgramModel(const QAbstractItemModel* model) {
    return std::strncmp(model->metaObject()->className(), "tarrowby::", 10) == 0;
}

// Whether Qt's model tester watches `model`.
inline bool IsWatched(const QAbstractItemModel* model) {
    return model->findChild<QAbstractItemModelTester*>(QString(), Qt::FindDirectChildrenOnly) !=
           nullptr;
}

// Puts Qt's model tester, in its fatal mode, on every item model and proxy
// of the program while it lives: every list of the document (each roster
// kind's names in both orders and the title choices, all children of the
// DocumentLists) and each model a window makes (the roster list's proxy
// leaving the edited record out), found when its window is shown. A model
// that breaks Qt's rules (a row signal that disagrees with its row count,
// an index out of range, rows moved that were not announced) stops the
// test program at once, with Qt's reason.
class ModelChecks : public QObject {
  public:
    explicit ModelChecks(const DocumentLists& lists) {
        CheckModelsOf(&lists);
        qApp->installEventFilter(this);
    }
    ~ModelChecks() override { qApp->removeEventFilter(this); }

    // Checks every model of the program among `root`'s children not yet
    // checked.
    static void CheckModelsOf(const QObject* root) {
        for (QAbstractItemModel* model : root->findChildren<QAbstractItemModel*>()) {
            if (IsProgramModel(model)) {
                Check(model);
            }
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            CheckModelsOf(watched);
        }
        return false;
    }

  private:
    static void Check(QAbstractItemModel* model) {
        if (!IsWatched(model)) {
            new QAbstractItemModelTester(
                model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
        }
    }
};

}  // namespace tarrowby::testing
