#pragma once
// One field row on disk: code, "§", display text. The single-record files
// store every row this way, also when code and text are equal or empty (an
// empty row is the line "§").
#include <string>
#include <string_view>
#include <vector>

#include "base/text_codec.h"
#include "store/page_grid.h"

namespace velda {

struct FieldValue {
  std::string code;
  std::string text;
};

std::string fieldLine(std::string_view code, std::string_view text);
// The code and text columns of one grid row.
std::string fieldLine(const PageGrid& grid, int row);

// Code before the first "§", text after it (further "§" stay in the text);
// a line without "§" is all text.
FieldValue parseFieldLine(std::string_view line);

// Line k of lines goes to row firstRow + k - 1. Empty lines leave their row
// as it is (the readers empty the page before). Returns the number of lines
// that fell beyond the grid's last row; they are not lost from the file but
// cannot be shown.
int readFieldLines(const std::vector<std::string>& lines, PageGrid& grid, int firstRow = 1);

// Rows first..last (inclusive) as field lines; rows beyond the grid give "§".
std::vector<std::string> fieldLines(const PageGrid& grid, int first, int last);

// Empties the code and text columns of rows first..last.
void clearCodesAndTexts(PageGrid& grid, int first, int last);

}  // namespace velda
