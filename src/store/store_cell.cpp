/*
 * Builds and splits store cells, the code-§-text form in which every field row of a record is
 * kept, and reads numbers out of them. When the code holds no §, makeStoreCell and
 * splitStoreCellViews undo each other: "2.50" with text "2.50" is written as "2.50§" and comes
 * back as both parts. leadingNumber serves numberInCell and code parsing alike, and
 * formatTwoDecimals gives the two-decimal form in which depths are shown.
 */
#include "store/store_cell.h"

#include <charconv>
#include <cmath>

namespace velda {

std::string makeStoreCell(std::string_view code, std::string_view text) {
  std::string cell(code);
  cell += kSectionSign;
  if (text != code) cell += text;
  return cell;
}

// The trailing-§ test comes before the first-§ split. For example, "2.5§" gives "2.5" as both code
// and text, "2.5§Sand" gives "2.5" and "Sand", and "Sand" gives an empty code and the text "Sand".
CellViews splitStoreCellViews(std::string_view cell) {
  const auto sep = cell.find(kSectionSign);
  if (sep == std::string_view::npos) return {std::string_view(), cell};
  if (cell.size() >= kSectionSign.size() &&
      cell.substr(cell.size() - kSectionSign.size()) == kSectionSign) {
    const std::string_view value = cell.substr(0, cell.size() - kSectionSign.size());
    return {value, value};
  }
  return {cell.substr(0, sep), cell.substr(sep + kSectionSign.size())};
}

CellParts splitStoreCell(std::string_view cell) {
  const CellViews views = splitStoreCellViews(cell);
  return {std::string(views.code), std::string(views.text)};
}

bool holdsValue(std::string_view cell) { return !cell.empty() && cell != kSectionSign; }

// Skips leading spaces, then takes an optional sign, digits and at most one point, stopping at the
// first other character. For example, "  -2.5m" gives -2.5, "3.4.5" gives 3.4 and "-" gives 0.
double leadingNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  std::string number;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    // A plus sign is skipped rather than copied, because from_chars does not accept a leading '+'.
    if (text[pos] == '-') number += '-';
    ++pos;
  }
  bool digits = false;
  bool point = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c >= '0' && c <= '9') {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  // A trailing point, as in "12.", is dropped so that the text converts as 12.
  if (number.back() == '.') number.pop_back();
  double value = 0.0;
  // A text from_chars cannot convert leaves value at 0.0.
  std::from_chars(number.data(), number.data() + number.size(), value,
                  std::chars_format::fixed);
  return value;
}

// Only the part before the first § counts: "2.50§Sand" gives 2.5, and a cell without § is read
// whole.
double numberInCell(std::string_view cell) {
  const auto sep = cell.find(kSectionSign);
  return leadingNumber(sep == std::string_view::npos ? cell : cell.substr(0, sep));
}

std::string formatTwoDecimals(double value) {
  char buffer[64];
  // Round half away from zero on the decimal value a depth was typed as.
  const double rounded = std::round(value * 100.0) / 100.0;
  auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded,
                              std::chars_format::fixed, 2);
  std::string text(buffer, result.ptr);
  // A small negative value such as -0.004 rounds to -0.0, which prints as "-0.00".
  if (text == "-0.00") text = "0.00";
  return text;
}

}  // namespace velda
