/*
 * Writes and parses the code-§-text line form of field rows, and moves ranges of rows between a
 * grid and a list of lines; readFieldLines and fieldLines are the reading and writing sides of
 * that form.
 */
#include "store/field_line.h"

namespace velda {

std::string fieldLine(std::string_view code, std::string_view text) {
  std::string line;
  // kSectionSign may be more than one byte, so its full size is reserved.
  line.reserve(code.size() + kSectionSign.size() + text.size());
  line.append(code).append(kSectionSign).append(text);
  return line;
}

std::string fieldLine(const PageGrid& grid, int row) {
  return fieldLine(grid.code(row), grid.text(row));
}

FieldValue parseFieldLine(std::string_view line) {
  const auto at = line.find(kSectionSign);
  if (at == std::string_view::npos) return {std::string(), std::string(line)};
  return {std::string(line.substr(0, at)),
          std::string(line.substr(at + kSectionSign.size()))};
}

int readFieldLines(const std::vector<std::string>& lines, PageGrid& grid, int firstRow) {
  int beyond = 0;
  int row = firstRow;
  for (const auto& line : lines) {
    const int current = row++;
    if (current >= grid.rowCount()) {
      ++beyond;
      continue;
    }
    if (line.empty()) continue;
    auto value = parseFieldLine(line);
    grid.setCode(current, std::move(value.code));
    grid.setText(current, std::move(value.text));
  }
  return beyond;
}

std::vector<std::string> fieldLines(const PageGrid& grid, int first, int last) {
  std::vector<std::string> lines;
  for (int row = first; row <= last; ++row) lines.push_back(fieldLine(grid, row));
  return lines;
}

void clearCodesAndTexts(PageGrid& grid, int first, int last) {
  for (int row = first; row <= last; ++row) {
    grid.setCode(row, {});
    grid.setText(row, {});
  }
}

}  // namespace velda
