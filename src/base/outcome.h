#pragma once
// The one way an operation that can fail says so: a Status (did it work, and
// if not, the German message for the user) or a Result<T> (the value, or the
// message). store/ and drawing/ return these and never open a dialog; entry/
// and shell/ decide what the user sees.
#include <optional>
#include <string>
#include <utility>

namespace velda {

class [[nodiscard]] Status {
 public:
  Status() = default;  // success
  static Status success() { return {}; }
  static Status failure(std::string germanMessage) {
    Status s;
    s.failed_ = true;
    s.message_ = std::move(germanMessage);
    return s;
  }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // The German message of a failure; empty on success.
  const std::string& message() const { return message_; }

 private:
  bool failed_ = false;
  std::string message_;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: a value is a success
  Result(Status failure) : failure_(std::move(failure)) {}  // NOLINT: must be a failure
  static Result failure(std::string germanMessage) { return Result(Status::failure(std::move(germanMessage))); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& message() const { return failure_.message(); }
  Status status() const { return failure_; }

  T& value() & { return *value_; }
  const T& value() const& { return *value_; }
  T&& value() && { return std::move(*value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }

 private:
  std::optional<T> value_;
  Status failure_;
};

}  // namespace velda
