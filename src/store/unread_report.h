#pragma once
// What a reader could not take from its file, worded for the user: a read
// that keeps what it could read returns the data together with this report.
// The reader never tells anyone itself; entry/ and shell/ decide how the
// report reaches the user (batch mode counts it, so a calling system can
// tell a drawing made from part of the data from a whole one).
#include <string>
#include <utility>
#include <vector>

#include "base/outcome.h"

namespace velda {

struct UnreadReport {
  // In the order the user is to read them.
  std::vector<std::string> messages;

  bool empty() const { return messages.empty(); }
  void add(std::string message) { messages.push_back(std::move(message)); }
  void add(const UnreadReport& more) {
    messages.insert(messages.end(), more.messages.begin(), more.messages.end());
  }
  // A read of one file: its failure, or what it read but did not take.
  template <class Read>
  void addRead(const Result<Read>& read) {
    if (read) {
      add(read->unread);
    } else {
      add(read.message());
    }
  }
};

}  // namespace velda
