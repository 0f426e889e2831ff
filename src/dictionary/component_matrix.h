#pragma once
// The soil and rock component matrix of schichten.dat: one row per line, one
// column per ";"-separated field. Columns 0 to 2 hold labels and keys,
// columns 3 and up one component each; the rows below name what a component
// is and which attributes go with it.
#include <string>
#include <string_view>
#include <vector>

namespace velda {

// Rows and columns of the matrix that carry a fixed meaning.
namespace matrix_row {
inline constexpr int kClass = 0;          // "L", "F", "l", "f"
inline constexpr int kText = 1;           // shown in lists, entered in layer fields
inline constexpr int kCode = 2;
inline constexpr int kOutsideBgk = 4;     // "X": offered outside BGK mode
inline constexpr int kSecondMain = 6;     // "X": may be the second main component
inline constexpr int kSecondary = 7;      // "X": may be a secondary component
inline constexpr int kGrainSizeRange = 35;
}  // namespace matrix_row

namespace matrix_col {
inline constexpr int kGroupKey = 1;       // attribute group of an attribute row
inline constexpr int kAttributeText = 2;
inline constexpr int kAttributeCode = 3;
inline constexpr int kFirstComponent = 3;
}  // namespace matrix_col

inline constexpr std::string_view kMark = "X";

class ComponentMatrix {
 public:
  int rowCount() const { return static_cast<int>(rows_.size()); }
  int columnCount() const { return columnCount_; }
  // Empty outside the matrix, so the list rules never read past its edge.
  const std::string& cell(int row, int col) const;
  bool isMarked(int row, int col) const { return cell(row, col) == kMark; }

  // Appends a row; the matrix widens to its longest row.
  void appendRow(std::vector<std::string> fields);
  void clear();

  // The component column whose text (row 1) equals the given text, leftmost
  // first; -1 when there is none. An empty text names no component.
  int findComponentColumn(std::string_view componentText) const;

 private:
  std::vector<std::vector<std::string>> rows_;
  int columnCount_ = 0;
};

// Splits a restored schichten.dat line into its fields: the text after the
// last ";" is the last field, a ";" at the very end adds no empty field, and
// an empty line has no fields.
std::vector<std::string> splitMatrixFields(std::string_view line);

}  // namespace velda
