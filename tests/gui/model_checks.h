#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstring>

#include "gui/document/document_model.h"

namespace tarrowby::testing {

// Puts Qt's model tester, in its fatal mode, on every item model and proxy
// of the program while it lives: the document model's lists in both orders,
// and each model a window makes (the roster list's proxy leaving the edited
// record out, the wrestler editor's title choices), found when its window
// is shown. A model that breaks Qt's rules (a row signal that disagrees
// with its row count, an index out of range, rows moved that were not
// announced) stops the test program at once, with Qt's reason.
class ModelChecks : public QObject {
  public:
    explicit ModelChecks(const DocumentModel& model) {
        for (RecordKind kind : {RecordKind::Wrestler, RecordKind::Title}) {
            Check(model.SortedList(kind));
            Check(model.TableList(kind));
        }
        qApp->installEventFilter(this);
    }
    ~ModelChecks() override { qApp->removeEventFilter(this); }

    // Checks every model of the program among `root`'s children not yet
    // checked.
    static void CheckModelsOf(const QObject* root) {
        for (QAbstractItemModel* model : root->findChildren<QAbstractItemModel*>()) {
            if (std::strncmp(model->metaObject()->className(), "tarrowby::", 10) == 0) {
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
        if (!model->findChild<QAbstractItemModelTester*>(QString(), Qt::FindDirectChildrenOnly)) {
            new QAbstractItemModelTester(
                model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
        }
    }
};

}  // namespace tarrowby::testing
