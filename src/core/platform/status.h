#pragma once

#include <string>
#include <utility>

namespace tarrowby {

// The outcome of an operation that can fail for a reason the user must read.
// Reasons are UTF-8 text meant for a message box.
class [[nodiscard]] Status {
  public:
    static Status Ok() { return Status(); }
    static Status Error(std::string reason) { return Status(std::move(reason)); }

    bool ok() const { return !failed_; }
    const std::string& reason() const { return reason_; }

  private:
    Status() = default;
    explicit Status(std::string reason) : failed_(true), reason_(std::move(reason)) {}

    bool failed_ = false;
    std::string reason_;
};

}  // namespace tarrowby
