#pragma once
// Answers the dialog interface from a script and records every message, so
// tests can check texts and their order. A question that the script does not
// expect fails the test loudly.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/user_dialogs.h"

namespace velda::testing {

class ScriptedDialogs : public UserDialogs {
 public:
  struct Shown {
    MessageIcon icon;
    std::string text;
  };

  void expectQuestion(Answer answer) { answers_.push_back(answer); }

  void showMessage(MessageIcon icon, const std::string& text) override {
    messages.push_back({icon, text});
  }
  Answer ask(MessageIcon icon, const std::string& text, Answer fallback) override {
    questions.push_back({icon, text});
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return fallback;
    }
    Answer a = answers_.front();
    answers_.pop_front();
    return a;
  }
  std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override {
    fileRequests.push_back(request);
    return nextFile();
  }
  std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override {
    fileRequests.push_back(request);
    return nextFile();
  }
  std::optional<std::string> chooseFolder(const FileDialogRequest& request) override {
    fileRequests.push_back(request);
    return nextFile();
  }
  void expectFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
  }

  std::vector<Shown> messages;
  std::vector<Shown> questions;
  std::vector<FileDialogRequest> fileRequests;

 private:
  std::optional<std::string> nextFile() {
    if (files_.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return std::nullopt;
    }
    auto f = files_.front();
    files_.pop_front();
    return f;
  }
  std::deque<Answer> answers_;
  std::deque<std::optional<std::string>> files_;
};

}  // namespace velda::testing
