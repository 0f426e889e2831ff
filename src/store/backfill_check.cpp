/*
 * Sorts the backfill sections by upper depth, then compares each neighbouring pair. A section that
 * ends above the next one's start is a hole, and one that ends below it is an overlap. The current
 * section is remembered with rememberRows12 before the sort and found again with findByRows12
 * afterwards, since sorting moves the columns.
 */
#include "store/backfill_check.h"

#include "dictionary/field_rows.h"
#include "store/record_store_order.h"
#include "store/store_cell.h"

namespace velda {
namespace {
constexpr int kColumnsToCheck = 3;
}

SequenceCheckResult checkBackfillSequence(RecordStores& stores) {
  auto& backfill = stores.backfill;
  SequenceCheckResult result;
  const auto remembered = rememberRows12(backfill, stores.current.backfill);
  // With fewer than three columns, the empty result is returned and nothing is sorted.
  if (backfill.columnCount() < kColumnsToCheck) return result;

  bubbleSortColumns(backfill, row::backfill::DepthFrom, [&](int left, int right) {
    return numberInCell(backfill.cell(left, row::backfill::DepthFrom)) >
           numberInCell(backfill.cell(right, row::backfill::DepthFrom));
  });
  for (int k = 0; k + 1 < backfill.columnCount(); ++k) {
    // Pairs where either column has a blank upper depth are skipped.
    if (!backfill.filled(k, row::backfill::DepthFrom) ||
        !backfill.filled(k + 1, row::backfill::DepthFrom))
      continue;
    const double lowerAbove = numberInCell(backfill.cell(k, row::backfill::DepthTo));
    const double upperBelow = numberInCell(backfill.cell(k + 1, row::backfill::DepthFrom));
    // Example: 0–2 followed by 2.5–4 is a hole; 0–2 followed by 1.5–4 is an overlap.
    if (lowerAbove < upperBelow) result.hole = true;
    if (lowerAbove > upperBelow) result.overlap = true;
  }
  // An overlap takes precedence over a hole when both occur.
  result.statusLine = result.overlap ? std::string(kBackfillOverlapText)
                      : result.hole  ? std::string(kBackfillHoleText)
                                     : std::string();
  findByRows12(backfill, remembered, stores.current.backfill);
  return result;
}

}  // namespace velda
