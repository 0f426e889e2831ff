/*
 * Keeps up to 25 layer copies in numbered column pairs and a sorted list of their names, each name
 * ending in the block number in brackets. Storing takes the first free block, adds its name and
 * copies rows 3 to 121 with a code saved only where it differs from its text. Applying writes a
 * block back into a layer page, and deleting finds the block again through the number in its name.
 * The name list and the columns are kept in step by these functions, not by the struct itself.
 */
#include "layer/building_block_table.h"

#include <algorithm>
#include <cstdio>

#include "dictionary/field_rows.h"

namespace velda {

std::optional<int> firstFreeBlock(const BuildingBlockTable& table) {
  for (int block = 1; block <= kBuildingBlocks; ++block)
    if (table.cell(codeColumnOf(block), row::layer::MainComponent1).empty()) return block;
  return std::nullopt;
}

std::string buildingBlockName(const std::string& description, int block) {
  // Only the first "/" counts: "0,5/2,0/Ton" becomes "2,0/Ton", and a description without "/" is
  // kept whole.
  const auto slash = description.find('/');
  const std::string withoutDepths =
      slash == std::string::npos ? description : description.substr(slash + 1);
  char number[8];
  // Block numbers 1 to 25 fit in two digits, so block 7 gives "07" and the buffer never overflows.
  std::snprintf(number, sizeof number, "%02d", block);
  return withoutDepths + "[" + number + "]";
}

std::optional<int> blockNumberOfName(const std::string& name) {
  const auto close = name.rfind(']');
  // The last "]" must be preceded by "[" and two characters, so "[7]" and "]" alone give nullopt.
  if (close == std::string::npos || close < 3 || name[close - 3] != '[') return std::nullopt;
  const char tens = name[close - 2];
  const char ones = name[close - 1];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return std::nullopt;
  // "[07]" gives 0 * 10 + 7 = 7; "[00]" and "[26]" fail the range check below.
  const int block = (tens - '0') * 10 + (ones - '0');
  if (block < 1 || block > kBuildingBlocks) return std::nullopt;
  return block;
}

void addBlockName(BuildingBlockTable& table, std::string name) {
  // upper_bound puts a duplicate name after the equal ones and keeps the list in byte order.
  const auto at = std::upper_bound(table.names.begin(), table.names.end(), name);
  table.names.insert(at, std::move(name));
}

Result<int> storeLayerAsBlock(BuildingBlockTable& table, const PageGrid& layerPage,
                              const std::string& shownDescription) {
  if (layerPage.code(row::layer::MainComponent1).empty())
    return Result<int>::failure(kNoMainComponentMessage);
  const auto block = firstFreeBlock(table);
  if (!block) return Result<int>::failure(kNoFreeBlockMessage);
  // The name is built from the number before the copy, so both the name and the columns refer to
  // the same block.
  addBlockName(table, buildingBlockName(shownDescription, *block));
  for (int row = kBuildingBlockFirstRow; row <= kBuildingBlockLastRow; ++row) {
    const std::string& code = layerPage.code(row);
    const std::string& text = layerPage.text(row);
    // A code equal to its text is stored as empty; applying the block turns an empty code back
    // into the text.
    table.cell(codeColumnOf(*block), row) = code != text ? code : std::string();
    table.cell(textColumnOf(*block), row) = text;
  }
  return *block;
}

void applyBlockToLayer(const BuildingBlockTable& table, int block, PageGrid& layerPage) {
  for (int row = kBuildingBlockFirstRow; row <= kBuildingBlockLastRow; ++row) {
    const std::string& code = table.cell(codeColumnOf(block), row);
    const std::string& text = table.cell(textColumnOf(block), row);
    layerPage.setText(row, text);
    layerPage.setCode(row, code.empty() ? text : code);
  }
}

bool deleteBlock(BuildingBlockTable& table, const std::string& name) {
  const auto block = blockNumberOfName(name);
  const auto entry = std::find(table.names.begin(), table.names.end(), name);
  if (!block || entry == table.names.end()) return false;
  // Both columns of the block are blanked in every row, so firstFreeBlock treats the block as free
  // again.
  table.columns[codeColumnOf(*block)].fill({});
  table.columns[textColumnOf(*block)].fill({});
  table.names.erase(entry);
  // The box is cleared even when it showed another block's name.
  table.selected.clear();
  return true;
}

}  // namespace velda
