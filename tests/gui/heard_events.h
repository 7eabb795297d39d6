#pragma once

// The accessibility events a screen reader would receive, recorded
// in-process with the platform's accessibility made active.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QStringList>
#include <vector>

#include "gui/widgets/screen_reader_events.h"

namespace tarrowby::testing {

// An accessibility event as a screen reader receives it.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    int child;
    QString name;  // of the entry (or the object) the event is about
    bool reaches;  // passed on to the desktop's screen readers
    // What a reader reading the object as it hears the event finds: its
    // text, and the part of it selected.
    QString text;
    QString selected;
};

// The events since the recorder was made, as the platform's accessibility
// (active, as when a screen reader runs) passes them on. Qt takes a plain
// function, so the recorder in use is found through this pointer while it
// lives.
class Recorder;
inline Recorder* recording = nullptr;

class Recorder {
  public:
    Recorder() {
        recording = this;
        previous_ = QAccessible::installUpdateHandler(&Recorder::Handle);
        Platform()->setActive(true);
    }
    ~Recorder() {
        Platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        recording = nullptr;
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<Heard> heard;

    // The names the focus events on `list` gave, in order.
    QStringList FocusNames(QObject* list) const {
        QStringList names;
        for (const Heard& h : heard) {
            if (h.type == QAccessible::Focus && h.object == list) {
                names << h.name;
            }
        }
        return names;
    }

  private:
    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static void Handle(QAccessibleEvent* event) {
        if (recording == nullptr) {
            return;
        }
        QAccessibleInterface* face = event->accessibleInterface();
        QString text;
        QString selected;
        if (QAccessibleTextInterface* t = face ? face->textInterface() : nullptr) {
            text = t->text(0, t->characterCount());
            if (t->selectionCount() > 0) {
                int start = 0;
                int end = 0;
                t->selection(0, &start, &end);
                selected = t->text(start, end);
            }
        }
        recording->heard.push_back({event->type(), event->object(), event->child(),
                                    face ? face->text(QAccessible::Name) : QString(),
                                    ReachesScreenReaders(event), text, selected});
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace tarrowby::testing
