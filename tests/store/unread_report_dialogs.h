#pragma once
// Scripted dialogs that keep reports of unread data apart from plain
// messages, so a test can tell which way the program told the user.
#include <string>
#include <vector>

#include "support/scripted_dialogs.h"
#include "unread_report_parts.h"

namespace velda::testing {

class UnreadReportDialogs : public ScriptedDialogs {
 public:
  void reportUnreadData(const std::string& text) override { unread.push_back(text); }

  // The one report that contains every part, or a failure naming them all.
  ::testing::AssertionResult reported(const std::vector<std::string>& parts) const {
    auto result = messageHolds(unread, parts);
    if (!result)
      for (const auto& m : messages) result << "\n  (message) " << m.text;
    return result;
  }

  std::vector<std::string> unread;
};

}  // namespace velda::testing
