/*
 * Gives bounds-checked access to rows of seven strings. A read outside the grid returns a
 * reference to one shared empty string that lives for the whole program, and a write outside the
 * grid does nothing.
 */
#include "store/page_grid.h"

namespace velda {
namespace {
const std::string kEmpty;
}

void PageGrid::setRowCount(int rowCount) { rows_.resize(rowCount < 0 ? 0 : rowCount); }

const std::string& PageGrid::cell(int row, Col col) const {
  if (row < 0 || row >= rowCount()) return kEmpty;
  return rows_[row][static_cast<int>(col)];
}

void PageGrid::setCell(int row, Col col, std::string value) {
  if (row < 0 || row >= rowCount()) return;
  rows_[row][static_cast<int>(col)] = std::move(value);
}

int PageGrid::rowHeight(int row) const {
  if (row < 0 || row >= rowCount()) return 0;
  if (row == 0) return kVisibleRowHeight;
  return type(row).empty() ? 0 : kVisibleRowHeight;
}

}  // namespace velda
