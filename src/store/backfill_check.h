#pragma once
// Backfill sections form one sequence from top to bottom: the check orders
// them by upper depth and reports gaps and overlaps in the red status line of
// the backfill page.
#include <string_view>

#include "dictionary/field_rows.h"
#include "store/pipe_check.h"
#include "store/record_store_set.h"

namespace velda {

inline constexpr std::string_view kBackfillHoleText = "Verfüllungsabfolge hat ein Loch!";
inline constexpr std::string_view kBackfillOverlapText =
    "Verfüllungsabfolge hat eine Überschneidung!";

// May change the order of the sections and the current backfill.
SequenceCheckResult checkBackfillSequence(RecordStores& stores);

}  // namespace velda
