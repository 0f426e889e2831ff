#pragma once
// A record store: the working copy of a multi-record entity, one column per
// record (record n is column n - 1) and one row per field row of the entity's
// page. Row 0 carries nothing. The compilations and drawings read the stores
// directly; the page shows one record of it at a time.
#include <string>
#include <vector>

namespace velda {

class RecordStore {
 public:
  // A store always has at least one column.
  explicit RecordStore(int lastRow);

  int lastRow() const { return lastRow_; }
  int columnCount() const { return static_cast<int>(columns_.size()); }
  // Growing adds empty columns; never below one column.
  void setColumnCount(int count);

  // Out-of-range reads give an empty cell.
  const std::string& cell(int column, int row) const;
  // Out-of-range writes are ignored; the caller extends the store first.
  void setCell(int column, int row, std::string value);
  // A cell is filled when it is not the empty string ("§" counts as filled).
  bool filled(int column, int row) const { return !cell(column, row).empty(); }

  // Records are contiguous from record 1: the columns whose row 1 is filled,
  // counted up to the first that is not.
  int recordCount() const;

  // Empties every cell, keeping the columns.
  void clearCells();
  void swapColumns(int a, int b);
  // Swaps only rows first..last of two columns (the pipe blocks).
  void swapRows(int a, int b, int firstRow, int lastRow);
  // Moves the following columns forward and drops the last one.
  void removeColumn(int column);

 private:
  int lastRow_;
  std::vector<std::vector<std::string>> columns_;
};

}  // namespace velda
