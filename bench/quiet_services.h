#pragma once

#include <optional>
#include <string>

#include "gui/platform/file_dialogs.h"
#include "gui/platform/message_boxes.h"

namespace tarrowby::bench {

// Services for a benchmark's windows: no message box is ever shown (each
// answers Ok) and no file dialog is ever opened; each counts how often the
// program would have asked.
class NoMessages : public MessageBoxes {
  public:
    MessageAnswer Show(QWidget*, const QString&, const QString&, MessageButtons, MessageIcon,
                       std::optional<MessageAnswer>) override {
        ++asked;
        return MessageAnswer::Ok;
    }
    int asked = 0;
};

class NoDialogs : public FileDialogs {
  public:
    std::optional<std::string> Open(QWidget*, const FileDialogRequest&) override {
        ++asked;
        return {};
    }
    std::optional<std::string> Save(QWidget*, const FileDialogRequest&) override {
        ++asked;
        return {};
    }
    int asked = 0;
};

}  // namespace tarrowby::bench
