#pragma once
// A data page's grid of field rows: the model every rule of data entry, every
// file format and the window read and write. Each row has seven columns:
// marker, type letter, width, range, label, code and display text.
#include <array>
#include <string>
#include <vector>

namespace velda {

enum class Col : int { Marker = 0, Type = 1, Width = 2, Range = 3, Label = 4, Code = 5, Text = 6 };
inline constexpr int kGridColumns = 7;
inline constexpr int kVisibleRowHeight = 24;

class PageGrid {
 public:
  PageGrid() = default;
  explicit PageGrid(int rowCount) { setRowCount(rowCount); }

  int rowCount() const { return static_cast<int>(rows_.size()); }
  // Growing keeps existing rows; new rows are empty.
  void setRowCount(int rowCount);

  // Out-of-range reads give an empty text, so rules never crash on a short grid.
  const std::string& cell(int row, Col col) const;
  // Out-of-range writes are ignored.
  void setCell(int row, Col col, std::string value);

  const std::string& type(int row) const { return cell(row, Col::Type); }
  const std::string& width(int row) const { return cell(row, Col::Width); }
  const std::string& range(int row) const { return cell(row, Col::Range); }
  const std::string& label(int row) const { return cell(row, Col::Label); }
  const std::string& code(int row) const { return cell(row, Col::Code); }
  const std::string& text(int row) const { return cell(row, Col::Text); }
  void setType(int row, std::string v) { setCell(row, Col::Type, std::move(v)); }
  void setCode(int row, std::string v) { setCell(row, Col::Code, std::move(v)); }
  void setText(int row, std::string v) { setCell(row, Col::Text, std::move(v)); }

  // A row with any type letter is shown; an empty type hides it (height 0).
  // The header row is always shown.
  int rowHeight(int row) const;
  bool isShown(int row) const { return rowHeight(row) > 0; }

 private:
  using Row = std::array<std::string, kGridColumns>;
  std::vector<Row> rows_;
};

}  // namespace velda
