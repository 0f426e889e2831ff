#pragma once
// Finding the one report of unread data that names every part the test
// expects (a file, a line, a value).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/unread_report.h"

namespace velda::testing {

// The one message that contains every part, or a failure naming them all.
inline ::testing::AssertionResult messageHolds(const std::vector<std::string>& messages,
                                               const std::vector<std::string>& parts) {
  for (const auto& text : messages) {
    bool all = true;
    for (const auto& part : parts) all = all && text.find(part) != std::string::npos;
    if (all) return ::testing::AssertionSuccess();
  }
  auto failure = ::testing::AssertionFailure() << "no unread-data report holds";
  for (const auto& part : parts) failure << " [" << part << "]";
  failure << "; reports:";
  for (const auto& text : messages) failure << "\n  " << text;
  return failure;
}

inline ::testing::AssertionResult reportHolds(const UnreadReport& report,
                                              const std::vector<std::string>& parts) {
  return messageHolds(report.messages, parts);
}

}  // namespace velda::testing
