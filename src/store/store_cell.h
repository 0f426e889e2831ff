#pragma once
// A store cell keeps one field row of one record: the code, "§" and the
// display text, where the text is left out when it equals the code. Record
// stores and the multi-record files use exactly this form.
#include <string>
#include <string_view>

#include "base/text_codec.h"

namespace velda {

// code "§" text, or code "§" alone when both are equal ("§" for an empty field).
std::string makeStoreCell(std::string_view code, std::string_view text);

struct CellParts {
  std::string code;
  std::string text;
};

// How a cell is shown on its page: a trailing "§" means text = code; otherwise
// the code ends at the first "§"; a cell without "§" is all text.
CellParts splitStoreCell(std::string_view cell);

// The same parts as views into `cell`, for loops that must not allocate.
struct CellViews {
  std::string_view code;
  std::string_view text;
};
CellViews splitStoreCellViews(std::string_view cell);

// The field itself holds something: the cell is neither empty nor "§".
bool holdsValue(std::string_view cell);

// The signed decimal number at the start of a text ("." as decimal point);
// 0 when there is none. Used for depths before a cell's "§" and for codes.
double leadingNumber(std::string_view text);

// The depth kept in a store cell: the number before its "§"; empty gives 0.
double numberInCell(std::string_view cell);

// A depth with exactly two decimals, independent of the locale ("2.50").
std::string formatTwoDecimals(double value);

}  // namespace velda
