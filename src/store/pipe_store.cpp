/*
 * Moves one partial pipe between the pipe page grid and the pipe store. storePipe writes the page
 * into the current pipe's column inside the current installation's block, and showPipe reads a
 * column back onto the page. pipeStoreRow and pipePageRow map each block offset to its store row
 * and its page row. Both functions do nothing when the current installation lies outside 1 to
 * kMaxInstallations.
 */
#include "store/pipe_store.h"

#include "dictionary/field_rows.h"
#include "store/store_cell.h"

namespace velda {
namespace {
// Offsets 15 and 16 have no page row and stay empty.
constexpr int kStoredPipeOffsets = 14;
}

void storePipe(RecordStores& stores, const PageGrid& page) {
  auto& store = stores.pipes;
  const int installation = stores.current.installation;
  if (installation < 1 || installation > kMaxInstallations) return;
  const int column = stores.current.pipe - 1;
  if (column < 0) return;
  // Widens the store when needed: pipe 4 on a store with 2 columns sets 4 columns, so column 3
  // exists.
  if (column >= store.columnCount()) store.setColumnCount(column + 1);
  for (int offset = 1; offset <= kStoredPipeOffsets; ++offset) {
    const int row = pipePageRow(offset);
    // Offset 3 of installation 2 lands in store row kPipeBlockRows + 3 and comes from page row 4,
    // because page row 3 is skipped.
    store.setCell(column, pipeStoreRow(installation, offset),
                  makeStoreCell(page.code(row), page.text(row)));
  }
}

void showPipe(const RecordStores& stores, int n, PageGrid& page) {
  const auto& store = stores.pipes;
  const int installation = stores.current.installation;
  if (installation < 1 || installation > kMaxInstallations) return;
  const int column = n - 1;
  // Reads every offset of the block, including those storePipe never fills, which come back empty.
  for (int offset = 1; offset <= kPipeBlockRows; ++offset) {
    auto parts = splitStoreCell(store.cell(column, pipeStoreRow(installation, offset)));
    // Rows past the page's last row do not exist; the grid drops them.
    page.setCode(pipePageRow(offset), std::move(parts.code));
    page.setText(pipePageRow(offset), std::move(parts.text));
  }
  // A pipe without an upper depth takes the lower depth of pipe n - 1; pipe 1 has none before it.
  if (n > 1 && page.code(row::pipe::DepthFrom).empty()) {
    const auto above = splitStoreCell(
        store.cell(column - 1, pipeStoreRow(installation, kPipeLowerDepthOffset)));
    page.setCode(row::pipe::DepthFrom, above.code);
    page.setText(row::pipe::DepthFrom, above.code);
  }
}

}  // namespace velda
