/*
 * Reads and writes the building-block table as a text file with one line per column, each cell
 * closed by ";". Loading reads the raw bytes, splits them into lines, rejects undefined
 * Windows-1252 bytes, converts each line to UTF-8 and cuts it into cells in a scratch copy of the
 * table. Only when every line has passed is the table replaced and the block names rebuilt from
 * the loaded rows. Saving refuses any cell that would break the line and cell structure, then
 * hands the joined lines to the shared text-file writer.
 */
#include "layer/building_block_file.h"

#include <algorithm>

#include "base/cp1252_character.h"
#include "base/text_codec.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "layer/layer_text.h"

namespace velda {
namespace {

// Closes every cell, the last one included, so a line of 119 cells holds exactly 119 of these.
constexpr char kCellEnd = ';';

// An empty table made from the given one: clang 14 crashes when it tries to
// evaluate a fresh table (5,950 strings) as a constant, as it does for a
// local table or a returned "{}"; a copy of a run-time table it leaves alone.
BuildingBlockTable emptiedCopy(const BuildingBlockTable& table) {
  // Copying keeps the table's own layout; the loops below then blank every cell, the name list and
  // the box.
  BuildingBlockTable empty = table;
  for (auto& column : empty.columns)
    for (auto& cell : column) cell.clear();
  empty.names.clear();
  empty.selected.clear();
  return empty;
}

// Line numbers in messages count from 1; loadBuildingBlocks passes the line count itself when the
// file has the wrong number of lines.
std::string fileAndLine(const std::filesystem::path& path, int line) {
  return "Die Bausteindatei \"" + path.string() + "\" ist beschädigt (Zeile " +
         std::to_string(line) + "): ";
}

// The cells of one line, or the reason the line is damaged.
Result<BuildingBlockTable::Column> cellsOfLine(const std::string& line) {
  BuildingBlockTable::Column cells{};
  // An empty line gives a count of 0 and is refused here, so the back() test only has to catch
  // text after the last ";".
  const auto count = std::count(line.begin(), line.end(), kCellEnd);
  if (count != kBuildingBlockRows || (!line.empty() && line.back() != kCellEnd))
    return Result<BuildingBlockTable::Column>::failure(
        std::to_string(count) + " statt " + std::to_string(kBuildingBlockRows) +
        " Einträge oder Text nach dem letzten \";\".");
  // With exactly 119 separators every find below succeeds, so end is never npos. For example,
  // "a;;b;" over three cells gives "a", "" and "b".
  std::size_t start = 0;
  for (auto& cell : cells) {
    const auto end = line.find(kCellEnd, start);
    cell = line.substr(start, end - start);
    start = end + 1;
    // "§" separates code and text in the layer file a block is written to.
    if (cell.find(kSectionSign) != std::string::npos)
      return Result<BuildingBlockTable::Column>::failure("\"§\" ist in einem Baustein nicht erlaubt.");
  }
  return cells;
}

// The name a loaded block gets: its composed description and its number.
std::string loadedBlockName(const BuildingBlockTable& table, int block) {
  // Sized so rows up to 121 can be indexed directly; rows 0 to 2, the depths, stay empty.
  PageGrid grid(kBuildingBlockLastRow + 1);
  for (int row = kBuildingBlockFirstRow; row <= kBuildingBlockLastRow; ++row) {
    const std::string& code = table.cell(codeColumnOf(block), row);
    const std::string& text = table.cell(textColumnOf(block), row);
    grid.setText(row, text);
    // The same rule as applyBlockToLayer: an empty stored code means the code equals the text, so
    // the name matches what applying the block would show.
    grid.setCode(row, code.empty() ? text : code);
  }
  // buildingBlockName drops everything up to the first "/" and appends the number, so block 3 gets
  // a name ending in "[03]".
  const std::string name = buildingBlockName(composeLayerTexts(grid).longText, block);
  return name;
}

}  // namespace

std::filesystem::path buildingBlockFilePath(const std::filesystem::path& chosen) {
  const std::string name = chosen.string();
  // Only the exact lowercase ending "bau" is extended: "haus.bau" becomes "haus.baustein", while
  // "haus.baustein" and "haus.BAU" are returned unchanged.
  if (name.size() >= 3 && name.compare(name.size() - 3, 3, "bau") == 0)
    return std::filesystem::path(name + "stein");
  return chosen;
}

std::vector<std::string> buildingBlockLines(const BuildingBlockTable& table) {
  std::vector<std::string> lines;
  // One line per column, 50 in all.
  lines.reserve(kBuildingBlockColumns);
  for (const auto& column : table.columns) {
    std::string line;
    // Every cell gets its ";", an empty one included, so each line has exactly kBuildingBlockRows
    // separators, the count cellsOfLine expects.
    for (const auto& cell : column) line += cell + kCellEnd;
    lines.push_back(std::move(line));
  }
  return lines;
}

Status saveBuildingBlocks(const BuildingBlockTable& table, const std::filesystem::path& path) {
  // Columns 2k - 2 and 2k - 1 belong to block k, so column / 2 + 1 names the block: column 5 is
  // the text column of block 3.
  for (int column = 0; column < kBuildingBlockColumns; ++column)
    for (const auto& cell : table.columns[column])
      if (cell.find_first_of(";\r\n") != std::string::npos)
        return Status::failure("Der Baustein " + std::to_string(column / 2 + 1) +
                               " enthält \";\" oder einen Zeilenumbruch und kann nicht in \"" +
                               path.string() + "\" gespeichert werden.");
  // Reached only once every cell has passed, so a refused table writes nothing.
  const std::string error = writeTextLines(path, buildingBlockLines(table));
  if (!error.empty()) return Status::failure(error);
  return Status::success();
}

Status loadBuildingBlocks(BuildingBlockTable& table, const std::filesystem::path& path) {
  std::string error;
  const auto bytes = readFileBytes(path, &error);
  if (!bytes) return Status::failure(error);
  const auto rawLines = splitLines(*bytes);
  // The whole file must have exactly 50 lines before any line is looked at; a missing or extra
  // line would shift every following column.
  if (static_cast<int>(rawLines.size()) != kBuildingBlockColumns)
    return Status::failure(fileAndLine(path, static_cast<int>(rawLines.size())) +
                           std::to_string(rawLines.size()) + " statt " +
                           std::to_string(kBuildingBlockColumns) + " Zeilen.");

  // Everything is checked before the table changes.
  BuildingBlockTable loaded = emptiedCopy(table);
  for (int i = 0; i < kBuildingBlockColumns; ++i) {
    const std::string& raw = rawLines[i];
    // The test runs on the raw bytes, before conversion, because a byte Windows-1252 leaves
    // undefined has no UTF-8 form to check afterwards.
    const auto undefined = std::find_if(raw.begin(), raw.end(), [](char c) {
      return isUndefinedCp1252Byte(static_cast<unsigned char>(c));
    });
    if (undefined != raw.end())
      return Status::failure(fileAndLine(path, i + 1) + "Zeichen außerhalb von Windows-1252.");
    // Cells are cut from the converted text, so the "§" check inside cellsOfLine compares UTF-8
    // with UTF-8.
    auto cells = cellsOfLine(cp1252ToUtf8(raw));
    if (!cells) return Status::failure(fileAndLine(path, i + 1) + cells.message());
    loaded.columns[i] = std::move(*cells);
  }
  // A block counts as used when its text column holds something in the first main component's row;
  // names are added through addBlockName, so the list comes out sorted.
  for (int block = 1; block <= kBuildingBlocks; ++block)
    if (!loaded.cell(textColumnOf(block), row::layer::MainComponent1).empty())
      addBlockName(loaded, loadedBlockName(loaded, block));
  // The only write to the caller's table; every earlier return leaves it as it was, with its old
  // names and box.
  table = std::move(loaded);
  return Status::success();
}

}  // namespace velda
