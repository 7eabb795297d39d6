#pragma once

#include <string>
#include <utility>

namespace tarrowby {

// The outcome of an operation that can fail for a reason the user must read.
// Reasons are UTF-8 text meant for a message box.
class [[nodiscard]] Status {
  public:
    static Status Ok() { return Status(); }
    static Status Error(std::string reason) { return Status(std::move(reason), false); }
    // Done, but perhaps not for good: a file saved and in place whose
    // folder the system could not flush to disk, so a crash may undo it.
    // Not ok (the caller must say so), yet the change has happened.
    static Status Undurable(std::string reason) { return Status(std::move(reason), true); }

    bool ok() const { return !failed_; }
    // Whether the change was made: Ok, or Undurable.
    bool happened() const { return !failed_ || undurable_; }
    const std::string& reason() const { return reason_; }

  private:
    Status() = default;
    Status(std::string reason, bool undurable)
        : failed_(true), undurable_(undurable), reason_(std::move(reason)) {}

    bool failed_ = false;
    bool undurable_ = false;
    std::string reason_;
};

}  // namespace tarrowby
