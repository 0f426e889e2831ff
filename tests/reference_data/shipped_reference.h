#pragma once
// The reference files as the build ships them beside the program, read once
// with the program's own readers, plus small lookups the content tests share.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/list_preparation.h"
#include "dictionary/reference_files.h"
#include "dictionary/reference_tables.h"
#include "store/page_grid.h"

namespace velda::testing {

inline std::filesystem::path shippedProgramFolder() { return VELDA_PROGRAM_DIR; }

inline std::filesystem::path referenceSource(std::string_view name) {
  return std::filesystem::path(VELDA_SOURCE_DIR) / "data" / "reference" / std::string(name);
}

struct ShippedReference {
  ReferenceTables tables;
  bool layerConditionsRead = false;
  bool codeListsRead = false;
};

// Read once for the whole test binary; the tables are only looked at.
inline const ShippedReference& shipped() {
  static const ShippedReference reference = [] {
    ShippedReference r;
    r.layerConditionsRead = readLayerConditions(shippedProgramFolder(), r.tables.matrix);
    r.codeListsRead = readCodeLists(shippedProgramFolder(), r.tables.lists);
    readDrillMasters(shippedProgramFolder(), r.tables.lists);
    return r;
  }();
  return reference;
}

inline const ListTable& shippedLists() { return shipped().tables.lists; }
inline const ComponentMatrix& shippedMatrix() { return shipped().tables.matrix; }

// The entries of a list as a lookup sees them: up to the first empty code.
inline std::vector<ListEntry> listEntries(int number) {
  std::vector<ListEntry> entries;
  const ListTable::Pair* pair = shippedLists().findList(number);
  if (!pair) return entries;
  for (std::size_t row = 1; row < pair->size() && !(*pair)[row].code.empty(); ++row)
    entries.push_back((*pair)[row]);
  return entries;
}

inline std::optional<std::string> listText(int number, std::string_view code) {
  for (const auto& entry : listEntries(number))
    if (entry.code == code) return entry.text;
  return std::nullopt;
}

// The component column whose code (row 2) is the given one; -1 when none.
inline int componentColumnOfCode(std::string_view code) {
  const ComponentMatrix& m = shippedMatrix();
  for (int col = matrix_col::kFirstComponent; col < m.columnCount(); ++col)
    if (m.cell(matrix_row::kCode, col) == code && !m.cell(matrix_row::kClass, col).empty())
      return col;
  return -1;
}

inline std::string componentClass(std::string_view code) {
  const int col = componentColumnOfCode(code);
  return col < 0 ? std::string() : shippedMatrix().cell(matrix_row::kClass, col);
}

// A layer page large enough for every row the list rules read or write.
inline PageGrid emptyLayerPage() { return PageGrid(122); }

inline SelectionLists prepare(std::string_view number, const ListContext& context,
                              PageGrid& layerPage) {
  SelectionLists out;
  prepareList(number, shipped().tables, context, layerPage, out);
  return out;
}

inline SelectionLists prepare(std::string_view number, const ListContext& context = {}) {
  PageGrid layerPage = emptyLayerPage();
  return prepare(number, context, layerPage);
}

inline bool offersCode(const SelectionLists& lists, std::string_view code) {
  for (const auto& c : lists.codes)
    if (c == code) return true;
  return false;
}

}  // namespace velda::testing
