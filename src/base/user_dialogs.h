#pragma once
// Everything that would put a message box, a question or a file dialog in
// front of the user goes through this interface. The window answers with Qt
// dialogs, batch mode with the error log and default answers, tests with
// scripted answers.
#include <optional>
#include <string>
#include <vector>

namespace velda {

enum class MessageIcon { Error, Warning, Information };
enum class Answer { Yes, No };

struct FileDialogRequest {
  std::string title;
  std::string filter;         // e.g. "Textdateien (*.txt)"
  std::string initialPath;    // folder or suggested file
};

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // A modal message with an OK button.
  virtual void showMessage(MessageIcon icon, const std::string& text) = 0;
  // A modal Yes/No question; batch mode takes fallback without waiting.
  virtual Answer ask(MessageIcon icon, const std::string& text, Answer fallback) = 0;
  virtual std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) = 0;
  // An existing folder; nullopt when the user cancels. Batch mode never asks.
  virtual std::optional<std::string> chooseFolder(const FileDialogRequest& /*request*/) {
    return std::nullopt;
  }
  // A line of text the user types, starting from initial; nullopt when the
  // user cancels. Batch mode never asks.
  virtual std::optional<std::string> askText(const std::string& /*title*/,
                                             const std::string& /*label*/,
                                             const std::string& /*initial*/) {
    return std::nullopt;
  }
  // One of the items (its index), current one preselected; nullopt when the
  // user cancels. Batch mode never asks.
  virtual std::optional<int> chooseItem(const std::string& /*title*/,
                                        const std::string& /*label*/,
                                        const std::vector<std::string>& /*items*/,
                                        int /*current*/) {
    return std::nullopt;
  }
  // A data file that could not be read completely: the pages hold only what
  // was read. The user sees it as an error message; batch mode also keeps
  // count, so a calling system can tell an incomplete drawing from a whole one.
  virtual void reportUnreadData(const std::string& text) { showMessage(MessageIcon::Error, text); }
};

}  // namespace velda
