/*
 * Reads record-store cells and page rows into the code or text form a compilation prints,
 * recording missing key fields in the shared result.
 */
#include "compile/compilation_context.h"

#include "store/store_cell.h"

namespace velda {

std::string CompilationContext::pageValue(Page page, int row) const {
  const auto& grid = pages[page];
  if (settings.codeForm || grid.text(row).empty()) return grid.code(row);
  return grid.text(row);
}

CellValue CompilationContext::keyValue(std::string_view cell) {
  if (holdsValue(cell)) return cellValue(cell);
  missingInput();
  return {std::string(kMissingInput), std::string(kMissingInput)};
}

CellValue cellValue(std::string_view cell) {
  const auto at = cell.find(kSectionSign);
  // A cell without the section sign serves as its own code and text, e.g. "12" gives code "12" and
  // text "12"; "A§Sand" gives code "A" and text "Sand", and "A§" gives "A" twice.
  if (at == std::string_view::npos) return {std::string(cell), std::string(cell)};
  CellValue value{std::string(cell.substr(0, at)),
                  std::string(cell.substr(at + kSectionSign.size()))};
  if (value.text.empty()) value.text = value.code;
  return value;
}

}  // namespace velda
