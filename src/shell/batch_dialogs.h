#pragma once
// The dialog interface in batch mode: nobody is there to answer, so every
// message becomes a line of the error log and every question takes its
// fallback answer at once.
#include <chrono>
#include <filesystem>
#include <functional>

#include "base/user_dialogs.h"

namespace velda {

class BatchDialogs : public UserDialogs {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  explicit BatchDialogs(std::filesystem::path logFile,
                        Clock clock = [] { return std::chrono::system_clock::now(); });

  void showMessage(MessageIcon icon, const std::string& text) override;
  Answer ask(MessageIcon icon, const std::string& text, Answer fallback) override;
  std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;
  void reportUnreadData(const std::string& text) override;

  // Whether any data file of this run could not be read completely.
  bool dataIncomplete() const { return dataIncomplete_; }

 private:
  std::filesystem::path logFile_;
  Clock clock_;
  bool dataIncomplete_ = false;
};

}  // namespace velda
