#pragma once
// Two outcomes as one: success when both succeeded, otherwise the failures'
// messages, one per line.
#include "base/outcome.h"

namespace velda {

inline Status joined(const Status& first, const Status& second) {
  if (first && second) return {};
  if (first) return second;
  if (second) return first;
  return Status::failure(first.message() + "\n" + second.message());
}

}  // namespace velda
