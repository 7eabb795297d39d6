#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <deque>
#include <stdexcept>
#include <vector>

#include "core/document/edit_session.h"
#include "gui/main_window/program.h"
#include "model_checks.h"
#include "test_support.h"

namespace tarrowby::testing {

struct MessageCall {
    QString text;
    QString title;
    MessageButtons buttons;
    MessageIcon icon;
    bool overShownWindow;                      // its parent window was on screen when it was asked
    std::optional<MessageAnswer> enterAnswer;  // the default button
};

inline bool OverShownWindow(QWidget* parent) {
    return parent && parent->window()->isVisible();
}

// Answers message boxes from a queue and records what was asked. A message
// the test did not script fails the test and is answered Cancel (or Ok).
class ScriptedMessageBoxes : public MessageBoxes {
  public:
    MessageAnswer Show(QWidget* parent, const QString& text, const QString& title,
                       MessageButtons buttons, MessageIcon icon,
                       std::optional<MessageAnswer> enterAnswer = std::nullopt) override {
        calls.push_back({text, title, buttons, icon, OverShownWindow(parent), enterAnswer});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected message box: " << text.toStdString();
            return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
        }
        MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<MessageAnswer> answers;
    std::vector<MessageCall> calls;
};

struct DialogCall {
    bool save;
    FileDialogRequest request;
    bool overShownWindow;
};

// A file dialog's answer: a path (given as the system's bytes, or as a
// QString for a name that has them), or nothing for Cancel.
struct DialogAnswer {
    DialogAnswer(std::nullopt_t) {}
    DialogAnswer(std::string bytes) : path(std::move(bytes)) {}
    DialogAnswer(const QString& name) : path(ToNativePath(name)) {}
    DialogAnswer(const std::optional<QString>& name) {
        if (name) {
            path = ToNativePath(*name);
        }
    }
    std::optional<std::string> path;
};

// Answers file dialogs with queued names (nothing = cancelled).
class ScriptedFileDialogs : public FileDialogs {
  public:
    std::optional<std::string> Open(QWidget* parent, const FileDialogRequest& request) override {
        return Next(false, request, parent);
    }
    std::optional<std::string> Save(QWidget* parent, const FileDialogRequest& request) override {
        return Next(true, request, parent);
    }
    std::string DocumentsFolder() const override { return documents; }

    std::deque<DialogAnswer> answers;
    std::vector<DialogCall> calls;
    std::string documents;  // the user's documents folder, as the dialogs know it
    // Each dialog runs the event loop a while before it answers, as a real
    // dialog's own loop does while the user picks a file.
    bool runsEventLoop = false;

  private:
    std::optional<std::string> Next(bool save, const FileDialogRequest& request, QWidget* parent) {
        calls.push_back({save, request, OverShownWindow(parent)});
        if (runsEventLoop) {
            QTest::qWait(50);
        }
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
            return std::nullopt;
        }
        std::optional<std::string> answer = answers.front().path;
        answers.pop_front();
        return answer;
    }
};

// Everything a window needs, with scripted services and a temporary
// program folder; Qt's model tester watches every list the windows show.
struct World {
    TempDir dir;
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    FixedFolder folder{dir.path()};
    ScriptedRandom random;
    Cp1252Codec codec;
    // The program's parts over these services; the main window is made
    // when a test first asks for it.
    Program program{{messages, dialogs, folder, random, codec}};
    Services& services = program.services;
    DocumentModel& model = program.model;
    DocumentLists& lists = program.lists;
    EditSession& session = program.session;
    ModelChecks modelChecks{lists};

    World() { dialogs.documents = dir.File("Documents"); }

    const FederationDocument& doc() const { return model.doc(); }
    QString Path(const std::string& name) const { return QString::fromStdString(dir.File(name)); }

    // Adds a wrestler through the model (so the document is modified) and
    // gives its identity.
    RecordId AddWrestler(const std::string& name, const std::string& moveList = {}) {
        WrestlerRecord w;
        w.Name = name;
        w.MoveListPath = moveList;
        RecordId id{};
        EXPECT_TRUE(model.Add<WrestlerRecord>(w, &id).ok());
        return id;
    }

    // The identity of the wrestler or title now at position p.
    RecordId WrestlerAt(Position p) const { return model.doc().WrestlerId(p); }
    RecordId TitleAt(Position p) const { return model.doc().IdAt<TitleRecord>(p); }

    // Saves the document aside, so it is no longer modified.
    void MarkSaved() { EXPECT_TRUE(model.Save(dir.File("aside.tbf")).ok()); }

    // Every scripted answer was used.
    void ExpectAllAnswered() const {
        EXPECT_TRUE(messages.answers.empty()) << "unused message answers";
        EXPECT_TRUE(dialogs.answers.empty()) << "unused dialog answers";
        EXPECT_TRUE(random.draws.empty()) << "unused random draws";
    }
};

// A window's child of the given type and object name. A missing child
// fails the test with its name (by an exception the test runner reports)
// instead of crashing it.
template <class W>
W* Child(const QObject* parent, const QString& name) {
    W* child = parent ? parent->findChild<W*>(name) : nullptr;
    if (!child) {
        ADD_FAILURE() << "no child named " << name.toStdString();
        throw std::runtime_error("missing child " + name.toStdString());
    }
    return child;
}
template <class W>
W* Child(const QObject* parent, const char* name) {
    return Child<W>(parent, QString::fromUtf8(name));
}

// The entries of a combo box, in order.
inline QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

// Runs a window's menu item, as choosing it does.
inline void Trigger(const QObject* window, const char* name) {
    Child<QAction>(window, name)->trigger();
}

// Whether `window` becomes the active window by itself within a second.
inline bool BecomesActive(QWidget* window) {
    for (int wait = 0; wait < 200 && QApplication::activeWindow() != window; ++wait) {
        QTest::qWait(5);
    }
    return QApplication::activeWindow() == window;
}

// Waits until `window` is the active window, so it takes the keys a user
// types (a window next to an active one counts as active to Qt before the
// system has really switched).
inline void Active(QWidget* window) {
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    for (int wait = 0; wait < 400 && QApplication::activeWindow() != window; ++wait) {
        QTest::qWait(5);
    }
    ASSERT_EQ(QApplication::activeWindow(), window) << window->objectName().toStdString();
}

// Types `text` into the widget key by key, as a keyboard would; characters
// beyond ASCII come as key presses that carry only their text, as they do
// from a keyboard layout that has them.
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar ch : text) {
        if (ch.unicode() < 0x80 && ch.unicode() >= 0x20) {
            QTest::keyClicks(widget, QString(ch));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

// Presses Alt and a button's access key, and waits out the button's short
// pressed look, after which it clicks.
inline void AccessKey(QWidget* window, Qt::Key key) {
    QTest::keyClick(window, key, Qt::AltModifier);
    QTest::qWait(150);
}

// Lets closed windows be deleted, as the event loop would.
inline void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace tarrowby::testing
