#pragma once
// ".baustein" files: the whole block table, one line per column (50 lines),
// each line the column's cells of rows 3 to 121, every cell followed by ";".
// Windows-1252 with CR LF like the project files.
#include <filesystem>

#include "base/outcome.h"
#include "layer/building_block_table.h"

namespace velda {

// The name the user typed, with "stein" added when it ends with "bau".
std::filesystem::path buildingBlockFilePath(const std::filesystem::path& chosen);

// The table's 50 lines.
std::vector<std::string> buildingBlockLines(const BuildingBlockTable& table);

// Writes the table, replacing the file atomically. A cell holding ";" or a
// line break would shift every cell after it when read back, so such a table
// is refused and nothing is written.
Status saveBuildingBlocks(const BuildingBlockTable& table, const std::filesystem::path& path);

// Reads a block file into the table: the list and the box are emptied and
// every block with a first main component gets its name back from its
// composed description. A damaged file (not exactly 50 lines, a line without
// exactly 119 cells, a byte Windows-1252 leaves undefined, a "§", which
// would break the layer file the block is applied to) is refused with a
// message naming file and line, and the table stays as it was.
Status loadBuildingBlocks(BuildingBlockTable& table, const std::filesystem::path& path);

}  // namespace velda
