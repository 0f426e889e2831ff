#pragma once
// Layer building blocks: up to 25 stored copies of a layer's rows without its
// depths, kept side by side in one table, and the sorted list of their names.
// Block k (1 to 25) owns a code column (2k - 2) and a text column (2k - 1);
// the code column holds a row's code only where it differs from its text.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/outcome.h"
#include "store/page_grid.h"

namespace velda {

inline constexpr int kBuildingBlocks = 25;
inline constexpr int kBuildingBlockColumns = 2 * kBuildingBlocks;
// The layer page's rows below the two depth rows.
inline constexpr int kBuildingBlockFirstRow = 3;
inline constexpr int kBuildingBlockLastRow = 121;
inline constexpr int kBuildingBlockRows = kBuildingBlockLastRow - kBuildingBlockFirstRow + 1;

inline constexpr const char* kNoMainComponentMessage =
    "1.Hauptanteil muss zuerst ausgewählt worden sein!";
inline constexpr const char* kNoFreeBlockMessage =
    "Es sind nicht mehr als 25 Schichtbausteine möglich!!";

struct BuildingBlockTable {
  using Column = std::array<std::string, kBuildingBlockRows>;
  std::array<Column, kBuildingBlockColumns> columns{};
  std::vector<std::string> names;  // sorted alphabetically
  std::string selected;            // the name in the selected-block box

  // Cell of a layer page row (3 to 121) in a column (0 to 49).
  const std::string& cell(int column, int row) const {
    return columns[column][row - kBuildingBlockFirstRow];
  }
  std::string& cell(int column, int row) { return columns[column][row - kBuildingBlockFirstRow]; }

  bool operator==(const BuildingBlockTable&) const = default;
};

constexpr int codeColumnOf(int block) { return 2 * block - 2; }
constexpr int textColumnOf(int block) { return 2 * block - 1; }

// The first block whose code column is empty in the first main component's
// row; nullopt when all 25 are taken.
std::optional<int> firstFreeBlock(const BuildingBlockTable& table);

// A description without its depths (everything up to the first "/"),
// followed by "[", the block number with two digits and "]".
std::string buildingBlockName(const std::string& description, int block);

// The block number a name ends with ("...[07]" gives 7); nullopt when the
// name does not end with a number of 1 to 25 in brackets.
std::optional<int> blockNumberOfName(const std::string& name);

// Copies rows 3 to 121 of the layer page into the first free block and adds
// its name, made from the shown description. Returns the block number, or
// the German message why nothing was stored.
Result<int> storeLayerAsBlock(BuildingBlockTable& table, const PageGrid& layerPage,
                              const std::string& shownDescription);

// Writes block k into rows 3 to 121 of the layer page, empty values
// included; the depth rows stay as they are. A code left empty in the block
// is the row's text.
void applyBlockToLayer(const BuildingBlockTable& table, int block, PageGrid& layerPage);

// Empties the block the name stands for and removes the name; the box is
// emptied. False when the name stands for no block.
bool deleteBlock(BuildingBlockTable& table, const std::string& name);

// Adds a name and keeps the list sorted.
void addBlockName(BuildingBlockTable& table, std::string name);

}  // namespace velda
