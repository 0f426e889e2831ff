/*
 * Scripted answers sit in four first-in, first-out queues, one per kind of call, and each call
 * takes the front entry of its own queue, so a test queues its expectations before running the
 * code that asks. Every call first stores what it was shown or asked in a public vector, even when
 * the queue is empty. An empty queue reports a nonfatal failure and returns a neutral result, so
 * the code under test runs on and later checks still report.
 */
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
  // The question is recorded before the queue is checked. With nothing queued, the caller's own
  // fallback comes back, so the code goes on as if the user had taken the default.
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
  // Save, open and folder dialogs all draw from one queue, so the order of expectFile calls must
  // match the order of these dialogs across all three kinds. A queued nullopt answers as Cancel.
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

  // Typed texts and chosen items answer askText and chooseItem in order;
  // nullopt stands for Cancel.
  std::optional<std::string> askText(const std::string& title, const std::string& label,
                                     const std::string& initial) override {
    textRequests.push_back({title, label, initial});
    if (texts_.empty()) {
      ADD_FAILURE() << "unexpected text question: " << label;
      return std::nullopt;
    }
    auto t = texts_.front();
    texts_.pop_front();
    return t;
  }
  std::optional<int> chooseItem(const std::string& title, const std::string& label,
                                const std::vector<std::string>& items, int current) override {
    itemRequests.push_back({title, label, items, current});
    if (items_.empty()) {
      ADD_FAILURE() << "unexpected choice: " << label;
      return std::nullopt;
    }
    auto i = items_.front();
    items_.pop_front();
    return i;
  }
  void expectText(std::optional<std::string> text) { texts_.push_back(std::move(text)); }
  void expectItem(std::optional<int> item) { items_.push_back(item); }

  struct TextRequest {
    std::string title, label, initial;
  };
  struct ItemRequest {
    std::string title, label;
    std::vector<std::string> items;
    int current;
  };
  std::vector<TextRequest> textRequests;
  std::vector<ItemRequest> itemRequests;

  // Only the texts of showMessage calls, in the order shown; texts passed to ask are in questions.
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
  std::deque<std::optional<std::string>> texts_;
  std::deque<std::optional<int>> items_;
};

}  // namespace velda::testing
