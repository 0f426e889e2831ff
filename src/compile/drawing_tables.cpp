/*
 * Keeps a table's cells as rows with a fixed column count, checking bounds on reads and growing
 * the rows on writes.
 */
#include "compile/drawing_tables.h"

namespace velda {

void TextTable::setRowCount(int rowCount) {
  cells_.resize(static_cast<std::size_t>(rowCount < 0 ? 0 : rowCount),
                std::vector<std::string>(static_cast<std::size_t>(columns_)));
}

const std::string& TextTable::cell(int column, int row) const {
  static const std::string empty;
  // The shared static empty string lets an out-of-range read return a reference without
  // allocating.
  if (row < 0 || row >= rowCount() || column < 0 || column >= columns_) return empty;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void TextTable::setCell(int column, int row, std::string value) {
  if (row < 0 || column < 0 || column >= columns_) return;
  // Writing row 5 into a two-row table first grows it to six rows; rows 2 to 4 stay empty.
  if (row >= rowCount()) setRowCount(row + 1);
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(value);
}

void emptyDrawingTables(DrawingTables& tables) {
  tables = DrawingTables{};
}

}  // namespace velda
