#pragma once
// The partial pipes of an installation form one string from top to bottom:
// the check orders them by upper depth and reports gaps and overlaps in the
// red status line of the pipe page.
#include <optional>
#include <string>
#include <string_view>

#include "store/record_store_set.h"

namespace velda {

inline constexpr std::string_view kPipeHoleText = "Rohrkolonne hat ein Loch!";
inline constexpr std::string_view kPipeOverlapText = "Rohrkolonne hat eine Überschneidung!";

struct SequenceCheckResult {
  bool hole = false;
  bool overlap = false;
  // The new text of the status line; nullopt when the check did not run and
  // the line keeps its text.
  std::optional<std::string> statusLine;
};

// Works on the pipes of the current installation; may change their order and
// the current pipe.
SequenceCheckResult checkPipeString(RecordStores& stores);

}  // namespace velda
