#pragma once
// Scripted dialogs that keep reports of unread data apart from plain
// messages, so a test can tell which way a reader told the user.
#include <string>
#include <vector>

#include "support/scripted_dialogs.h"

namespace velda::testing {

class UnreadReportDialogs : public ScriptedDialogs {
 public:
  void reportUnreadData(const std::string& text) override { unread.push_back(text); }

  // The one report that contains every part, or a failure naming them all.
  ::testing::AssertionResult reported(const std::vector<std::string>& parts) const {
    for (const auto& text : unread) {
      bool all = true;
      for (const auto& part : parts) all = all && text.find(part) != std::string::npos;
      if (all) return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure() << "no unread-data report holds";
    for (const auto& part : parts) failure << " [" << part << "]";
    failure << "; reports:";
    for (const auto& text : unread) failure << "\n  " << text;
    for (const auto& m : messages) failure << "\n  (message) " << m.text;
    return failure;
  }

  std::vector<std::string> unread;
};

}  // namespace velda::testing
