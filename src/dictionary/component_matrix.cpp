/*
 * Stores the component matrix as rows of strings of differing length. `cell` treats any position
 * outside a row, or outside the matrix, as the empty string. `appendRow` keeps `columnCount_` at
 * the length of the longest row, so `findComponentColumn` scans the text row up to the widest row.
 * `splitMatrixFields` produces the field lists that `appendRow` takes.
 */
#include "dictionary/component_matrix.h"

#include <algorithm>

namespace velda {
namespace {
// A single static empty string, so `cell` can return a reference even for positions outside the
// matrix.
const std::string kEmpty;
}

const std::string& ComponentMatrix::cell(int row, int col) const {
  if (row < 0 || col < 0 || row >= rowCount()) return kEmpty;
  const auto& fields = rows_[static_cast<std::size_t>(row)];
  // Rows may be shorter than `columnCount_`, so a column past a row's own end also reads as empty.
  if (col >= static_cast<int>(fields.size())) return kEmpty;
  return fields[static_cast<std::size_t>(col)];
}

void ComponentMatrix::appendRow(std::vector<std::string> fields) {
  // For example, rows of 5 fields and then 8 fields leave `columnCount_` at 8.
  columnCount_ = std::max(columnCount_, static_cast<int>(fields.size()));
  rows_.push_back(std::move(fields));
}

void ComponentMatrix::clear() {
  rows_.clear();
  columnCount_ = 0;
}

int ComponentMatrix::findComponentColumn(std::string_view componentText) const {
  if (componentText.empty()) return -1;
  for (int col = matrix_col::kFirstComponent; col < columnCount(); ++col)
    if (cell(matrix_row::kText, col) == componentText) return col;
  return -1;
}

std::vector<std::string> splitMatrixFields(std::string_view line) {
  std::vector<std::string> fields;
  while (!line.empty()) {
    const auto semicolon = line.find(';');
    fields.emplace_back(line.substr(0, semicolon));
    // Examples: "a;b;" gives {"a","b"}, because the final ";" empties the line and ends the loop;
    // "a;;b" gives {"a","","b"}.
    if (semicolon == std::string_view::npos) break;
    line.remove_prefix(semicolon + 1);
  }
  return fields;
}

}  // namespace velda
