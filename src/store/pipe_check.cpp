/*
 * Checks the partial pipes of the current installation. It remembers the current pipe with
 * rememberRows12, sorts the columns by upper depth, and compares each lower depth with the next
 * pipe's upper depth. It then finds the current pipe again with findByRows12, since sorting may
 * have moved it.
 */
#include "store/pipe_check.h"

#include "store/pipe_store.h"
#include "store/record_store_order.h"
#include "store/store_cell.h"

namespace velda {
namespace {
// Fewer columns than this are not checked (one pipe and the one being entered).
constexpr int kColumnsToCheck = 3;
}

SequenceCheckResult checkPipeString(RecordStores& stores) {
  auto& pipes = stores.pipes;
  const int installation = stores.current.installation;
  SequenceCheckResult result;
  // Returning the default result leaves statusLine as nullopt, so the status line keeps its text.
  if (installation < 1 || installation > kMaxInstallations) return result;
  const int base = pipeStoreRow(installation, 0);
  const auto remembered = rememberRows12(pipes, stores.current.pipe, base);
  if (pipes.columnCount() < kColumnsToCheck) return result;

  const int designationRow = base + kPipeDesignationOffset;
  const int upperRow = base + kPipeUpperDepthOffset;
  const int lowerRow = base + kPipeLowerDepthOffset;
  bubbleSortColumns(
      pipes, designationRow,
      [&](int left, int right) {
        // Swapping whenever the left upper depth is greater gives ascending upper depths.
        return numberInCell(pipes.cell(left, upperRow)) > numberInCell(pipes.cell(right, upperRow));
      },
      [&](int left, int right) {
        // Only the rows of this installation's block are swapped, so the pipes of other
        // installations stay in their columns.
        pipes.swapRows(left, right, base + 1, base + kPipeFileOffsets);
      });

  // Pairs with an empty designation are skipped. A lower depth of 3.0 followed by an upper depth
  // of 3.5 is a hole, and 3.0 followed by 2.5 is an overlap; when both occur, the overlap text
  // wins.
  for (int k = 0; k + 1 < pipes.columnCount(); ++k) {
    if (!pipes.filled(k, designationRow) || !pipes.filled(k + 1, designationRow)) continue;
    const double lowerAbove = numberInCell(pipes.cell(k, lowerRow));
    const double upperBelow = numberInCell(pipes.cell(k + 1, upperRow));
    if (lowerAbove < upperBelow) result.hole = true;
    if (lowerAbove > upperBelow) result.overlap = true;
  }
  result.statusLine = result.overlap ? std::string(kPipeOverlapText)
                      : result.hole  ? std::string(kPipeHoleText)
                                     : std::string();
  findByRows12(pipes, remembered, stores.current.pipe, base);
  return result;
}

}  // namespace velda
