#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "core/document/federation_document.h"
#include "gui/platform/services.h"
#include "core/roster/edit_session.h"
#include "test_support.h"

namespace tarrowby::testing {

struct MessageCall {
    QString text;
    QString title;
    MessageButtons buttons;
    MessageIcon icon;
};

// Answers message boxes from a queue and records what was asked. A message
// the test did not script fails the test and is answered Cancel (or Ok).
class ScriptedMessageBoxes : public MessageBoxes {
  public:
    MessageAnswer Show(QWidget*, const QString& text, const QString& title, MessageButtons buttons,
                       MessageIcon icon) override {
        calls.push_back({text, title, buttons, icon});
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
};

// Answers file dialogs with queued names (nothing = cancelled).
class ScriptedFileDialogs : public FileDialogs {
  public:
    std::optional<QString> Open(QWidget*, const FileDialogRequest& request) override {
        return Next(false, request);
    }
    std::optional<QString> Save(QWidget*, const FileDialogRequest& request) override {
        return Next(true, request);
    }

    std::deque<std::optional<QString>> answers;
    std::vector<DialogCall> calls;

  private:
    std::optional<QString> Next(bool save, const FileDialogRequest& request) {
        calls.push_back({save, request});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
            return std::nullopt;
        }
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Everything a window needs, with scripted services and a temporary
// program folder.
struct World {
    TempDir dir;
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs dialogs;
    FixedFolder folder{dir.path()};
    ScriptedRandom random;
    Cp1252Codec codec;
    Services services{messages, dialogs, folder, random, codec};
    FederationDocument doc;
    EditSession session;

    QString Path(const std::string& name) const { return QString::fromStdString(dir.File(name)); }

    // Every scripted answer was used.
    void ExpectAllAnswered() const {
        EXPECT_TRUE(messages.answers.empty()) << "unused message answers";
        EXPECT_TRUE(dialogs.answers.empty()) << "unused dialog answers";
        EXPECT_TRUE(random.draws.empty()) << "unused random draws";
    }
};

}  // namespace tarrowby::testing
