/*
 * A grid of string columns whose reads and writes are bounds-checked: reads out of range give a
 * shared empty string, writes out of range are ignored. Every column has lastRow + 1 cells and
 * there is always at least one column.
 */
#include "store/record_store.h"

#include <algorithm>

namespace velda {
namespace {
// A lasting empty string, so that cell can return a reference for out-of-range reads.
const std::string kEmptyCell;
}

// A negative last row is taken as 0, so each column holds at least one cell.
RecordStore::RecordStore(int lastRow) : lastRow_(lastRow < 0 ? 0 : lastRow) {
  setColumnCount(1);
}

void RecordStore::setColumnCount(int count) {
  // Shrinking drops trailing columns; new columns each get lastRow_ + 1 empty cells.
  columns_.resize(static_cast<std::size_t>(std::max(count, 1)),
                  std::vector<std::string>(static_cast<std::size_t>(lastRow_) + 1));
}

const std::string& RecordStore::cell(int column, int row) const {
  if (column < 0 || column >= columnCount() || row < 0 || row > lastRow_) return kEmptyCell;
  return columns_[column][row];
}

void RecordStore::setCell(int column, int row, std::string value) {
  if (column < 0 || column >= columnCount() || row < 0 || row > lastRow_) return;
  columns_[column][row] = std::move(value);
}

int RecordStore::recordCount() const {
  int count = 0;
  while (count < columnCount() && filled(count, 1)) ++count;
  return count;
}

void RecordStore::clearCells() {
  for (auto& column : columns_)
    for (auto& cell : column) cell.clear();
}

void RecordStore::swapColumns(int a, int b) {
  if (a < 0 || b < 0 || a >= columnCount() || b >= columnCount()) return;
  std::swap(columns_[a], columns_[b]);
}

void RecordStore::swapRows(int a, int b, int firstRow, int lastRow) {
  if (a < 0 || b < 0 || a >= columnCount() || b >= columnCount()) return;
  // The row range is clamped to 0..lastRow_, so larger bounds cannot run past a column.
  for (int row = std::max(firstRow, 0); row <= std::min(lastRow, lastRow_); ++row)
    std::swap(columns_[a][row], columns_[b][row]);
}

void RecordStore::removeColumn(int column) {
  if (column < 0 || column >= columnCount()) return;
  columns_.erase(columns_.begin() + column);
  // Removing the only column leaves one empty column in its place.
  if (columns_.empty()) setColumnCount(1);
}

}  // namespace velda
