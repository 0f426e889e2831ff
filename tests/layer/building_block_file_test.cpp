// ".baustein" files: written whole with 50 lines, read back equal, and a
// damaged file refused with the table left as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "layer/building_block_file.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace layer = row::layer;

// The grid holds rows up to kBuildingBlockLastRow; the supplement's umlauts check that the file
// writes one byte per character.
PageGrid layerPage(const std::string& component, const std::string& text) {
  PageGrid page(kBuildingBlockLastRow + 1);
  page.setCode(layer::MainComponent1, component);
  page.setText(layer::MainComponent1, text);
  page.setCode(layer::LayerSupplement, "grün-grau, ölig");
  page.setText(layer::LayerSupplement, "grün-grau, ölig");
  return page;
}

// A missing file reads as "<missing>", so a comparison against it fails plainly instead of
// matching an empty string.
std::string readBytes(const std::filesystem::path& path) {
  return readFileBytes(path).value_or("<missing>");
}

// The 50 lines of a valid file with one block in block 1.
std::vector<std::string> validLines() {
  // EXPECT_TRUE rather than ASSERT_TRUE, because a fatal assertion can only be used in a function
  // returning void.
  BuildingBlockTable table;
  EXPECT_TRUE(storeLayerAsBlock(table, layerPage("G", "Kies"), "0-1/Kies").ok());
  return buildingBlockLines(table);
}

// Every line, the last one included, ends in CRLF, as in a saved file.
std::string joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST(BuildingBlockFileTest, OneBlockGivesFiftyLinesAndEmptyBlocksGiveOnlySemicolons) {
  testing::TempFolder folder;
  BuildingBlockTable table;
  ASSERT_TRUE(storeLayerAsBlock(table, layerPage("G", "Kies"), "0-1/Kies").ok());
  const auto path = folder.path() / "eine.baustein";
  ASSERT_TRUE(saveBuildingBlocks(table, path).ok());
  const auto lines = splitLines(readBytes(path));
  ASSERT_EQ(lines.size(), 50u);
  for (const auto& line : lines) {
    // Every line carries 119 cells each closed by ';', so a ';' inside a cell would shift every
    // cell after it.
    EXPECT_EQ(std::count(line.begin(), line.end(), ';'), 119);
    EXPECT_EQ(line.back(), ';');
  }
  EXPECT_EQ(lines[2], std::string(119, ';'));
  EXPECT_EQ(lines[49], std::string(119, ';'));
  // Row 4 is the second cell; "ö" and "ü" are single Windows-1252 bytes.
  EXPECT_EQ(lines[0].substr(0, 3), ";G;");
  EXPECT_NE(lines[1].find("gr\xFCn-grau, \xF6lig;"), std::string::npos);
  EXPECT_NE(readBytes(path).find("\r\n"), std::string::npos);
}

TEST(BuildingBlockFileTest, SavedBlocksLoadBackEqual) {
  testing::TempFolder folder;
  BuildingBlockTable table;
  ASSERT_TRUE(storeLayerAsBlock(table, layerPage("G", "Kies"), "0-1/Kies").ok());
  ASSERT_TRUE(storeLayerAsBlock(table, layerPage("S", "Sand"), "1-2/Sand").ok());
  ASSERT_TRUE(storeLayerAsBlock(table, layerPage("U", "Schluff"), "2-3/Schluff").ok());
  // Deleting the middle block leaves blocks 1 and 3 with a gap, which the loaded names must keep
  // as [01] and [03].
  ASSERT_TRUE(deleteBlock(table, "Sand[02]"));
  const auto path = folder.path() / "drei.baustein";
  ASSERT_TRUE(saveBuildingBlocks(table, path).ok());

  BuildingBlockTable loaded;
  // A selection set before loading checks that a successful load clears it.
  loaded.selected = "alt[01]";
  ASSERT_TRUE(loadBuildingBlocks(loaded, path).ok());
  EXPECT_EQ(loaded.columns, table.columns);
  EXPECT_EQ(loaded.selected, "");
  ASSERT_EQ(loaded.names.size(), 2u);
  EXPECT_TRUE(loaded.names[0].ends_with("[01]")) << loaded.names[0];
  EXPECT_TRUE(loaded.names[1].ends_with("[03]")) << loaded.names[1];
  EXPECT_NE(loaded.names[0].find("Kies"), std::string::npos) << loaded.names[0];
  EXPECT_NE(loaded.names[1].find("Schluff"), std::string::npos) << loaded.names[1];
  // Saved again, the file is the same byte for byte.
  const auto again = folder.path() / "wieder.baustein";
  ASSERT_TRUE(saveBuildingBlocks(loaded, again).ok());
  // Re-saving the loaded table must reproduce the file byte for byte, so loading loses nothing the
  // file holds.
  EXPECT_EQ(readBytes(again), readBytes(path));
}

// Only a ".bau" ending is widened to ".baustein"; a name without an extension is left as it is,
// not given one.
TEST(BuildingBlockFileTest, NameEndingInBauGetsTheFullExtension) {
  EXPECT_EQ(buildingBlockFilePath("/x/Bausteine.bau"), std::filesystem::path("/x/Bausteine.baustein"));
  EXPECT_EQ(buildingBlockFilePath("/x/Bausteine.baustein"),
            std::filesystem::path("/x/Bausteine.baustein"));
  EXPECT_EQ(buildingBlockFilePath("/x/Liste"), std::filesystem::path("/x/Liste"));
}

TEST(BuildingBlockFileTest, CellThatWouldShiftTheOthersIsNotSaved) {
  testing::TempFolder folder;
  BuildingBlockTable table;
  // The text "Kies; sandig" holds the cell separator; saving refuses it, names the block as
  // "Baustein 1" and creates no file.
  ASSERT_TRUE(storeLayerAsBlock(table, layerPage("G", "Kies; sandig"), "0-1/Kies").ok());
  const auto path = folder.path() / "kaputt.baustein";
  const Status saved = saveBuildingBlocks(table, path);
  EXPECT_FALSE(saved.ok());
  EXPECT_NE(saved.message().find("Baustein 1"), std::string::npos) << saved.message();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(BuildingBlockFileTest, DamagedFilesAreRefusedWithFileAndLineAndChangeNothing) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string line;  // "(Zeile n)" the message must name
  };
  // Each variant changes one line of a valid file and the expected number is 1-based, so
  // extraCell[4] is reported as "(Zeile 5)" and missingCell[7], which loses its closing ';', as
  // "(Zeile 8)".
  auto lines = validLines();
  auto fewer = lines;
  fewer.pop_back();
  auto more = lines;
  more.push_back(std::string(119, ';'));
  auto extraCell = lines;
  extraCell[4] += ";";
  auto missingCell = lines;
  missingCell[7].pop_back();
  auto trailingText = lines;
  trailingText[9] += "x";
  auto undefinedByte = lines;
  undefinedByte[11] = "\x81" + undefinedByte[11];
  auto sectionSign = lines;
  sectionSign[1] = "\xA7" + sectionSign[1];
  const std::vector<Case> cases = {
      {"49 lines", joined(fewer), "(Zeile 49)"},
      {"51 lines", joined(more), "(Zeile 51)"},
      {"empty file", "", "(Zeile 0)"},
      {"one cell too many", joined(extraCell), "(Zeile 5)"},
      {"one cell missing", joined(missingCell), "(Zeile 8)"},
      {"text after the last cell", joined(trailingText), "(Zeile 10)"},
      {"byte outside Windows-1252", joined(undefinedByte), "(Zeile 12)"},
      {"the store files' separator", joined(sectionSign), "(Zeile 2)"},
  };
  testing::TempFolder folder;
  BuildingBlockTable table;
  ASSERT_TRUE(storeLayerAsBlock(table, layerPage("S", "Sand"), "0-1/Sand").ok());
  // The table starts with a block and a selection and is reused across cases, so a partial change
  // by any refused load would show here or in a later case.
  table.selected = table.names[0];
  const BuildingBlockTable before = table;
  for (const auto& c : cases) {
    const auto path = folder.path() / "kaputt.baustein";
    ASSERT_TRUE(writeFileAtomic(path, c.bytes).empty());
    const Status loaded = loadBuildingBlocks(table, path);
    EXPECT_FALSE(loaded.ok()) << c.name;
    EXPECT_NE(loaded.message().find(path.string()), std::string::npos) << c.name << ": " << loaded.message();
    EXPECT_NE(loaded.message().find(c.line), std::string::npos) << c.name << ": " << loaded.message();
    EXPECT_EQ(table, before) << c.name;
  }
}

TEST(BuildingBlockFileTest, MissingFileIsRefusedAndChangesNothing) {
  testing::TempFolder folder;
  BuildingBlockTable table;
  ASSERT_TRUE(storeLayerAsBlock(table, layerPage("S", "Sand"), "0-1/Sand").ok());
  const BuildingBlockTable before = table;
  // A file that does not exist is refused the same way, leaving the table as it was.
  EXPECT_FALSE(loadBuildingBlocks(table, folder.path() / "fehlt.baustein").ok());
  EXPECT_EQ(table, before);
}

}  // namespace
}  // namespace velda
