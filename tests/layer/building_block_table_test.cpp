// Layer building blocks in memory: storing the shown layer into the first
// free block, naming it, applying it to a layer and deleting it.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "layer/building_block_table.h"

namespace velda {
namespace {

namespace layer = row::layer;

// A layer page with depths and a few rows, some with a code that differs
// from the text, some where code and text are the same.
PageGrid layerPage(const std::string& mainComponent = "G") {
  PageGrid page(kBuildingBlockLastRow + 1);
  page.setCode(layer::DepthFrom, "0.00");
  page.setText(layer::DepthFrom, "0.00");
  page.setCode(layer::DepthTo, "2.00");
  page.setText(layer::DepthTo, "2.00");
  page.setCode(layer::Stratigraphy, "Q");
  page.setText(layer::Stratigraphy, "Quartär");
  page.setCode(layer::MainComponent1, mainComponent);
  page.setText(layer::MainComponent1, "Kies");
  page.setCode(layer::LayerSupplement, "locker");
  page.setText(layer::LayerSupplement, "locker");
  // Setting kBuildingBlockLastRow as well checks that the last row of a block's range is stored.
  page.setCode(kBuildingBlockLastRow, "x");
  page.setText(kBuildingBlockLastRow, "letzte");
  return page;
}

TEST(BuildingBlockTableTest, StoringKeepsCodesOnlyWhereTheyDifferFromTheText) {
  BuildingBlockTable table;
  // The description "0.00-2.00/Kies; sandig; " gives the name "Kies; sandig; [01]": the part after
  // '/' kept as it is, trailing space included, plus the two-digit block number.
  const auto block = storeLayerAsBlock(table, layerPage(), "0.00-2.00/Kies; sandig; ");
  ASSERT_TRUE(block.ok()) << block.message();
  EXPECT_EQ(*block, 1);
  // Block 1 keeps codes in column 0 and texts in column 1; "Q" differs from "Quartär" so it is
  // kept, while the supplement's code equals its text and its code cell stays empty.
  EXPECT_EQ(table.cell(0, layer::Stratigraphy), "Q");
  EXPECT_EQ(table.cell(1, layer::Stratigraphy), "Quartär");
  EXPECT_EQ(table.cell(0, layer::MainComponent1), "G");
  EXPECT_EQ(table.cell(0, layer::LayerSupplement), "");
  EXPECT_EQ(table.cell(1, layer::LayerSupplement), "locker");
  EXPECT_EQ(table.cell(0, kBuildingBlockLastRow), "x");
  EXPECT_EQ(table.names, std::vector<std::string>{"Kies; sandig; [01]"});
}

TEST(BuildingBlockTableTest, LayerWithoutFirstMainComponentIsRefused) {
  BuildingBlockTable table;
  const auto block = storeLayerAsBlock(table, layerPage(""), "0.00-2.00/Kies");
  EXPECT_FALSE(block.ok());
  EXPECT_EQ(block.message(), "1.Hauptanteil muss zuerst ausgewählt worden sein!");
  // A refused store leaves the table equal to a default-constructed one.
  EXPECT_EQ(table, BuildingBlockTable{});
}

TEST(BuildingBlockTableTest, TwentySixthBlockIsRefusedAndDeletedNumberIsReused) {
  BuildingBlockTable table;
  // Blocks are handed out in order 1 to 25 while none is free.
  for (int k = 1; k <= 25; ++k) {
    const auto block = storeLayerAsBlock(table, layerPage(), "0-1/Kies " + std::to_string(k));
    ASSERT_TRUE(block.ok());
    EXPECT_EQ(*block, k);
  }
  const BuildingBlockTable full = table;
  const auto refused = storeLayerAsBlock(table, layerPage(), "0-1/Sand");
  EXPECT_EQ(refused.message(), "Es sind nicht mehr als 25 Schichtbausteine möglich!!");
  // The 26th store fails and the table still equals the full copy, so nothing was half written.
  EXPECT_EQ(table, full);

  // "Kies 3[03]" is the name the third store got from "0-1/Kies 3"; deleting it empties both of
  // block 3's columns in every stored row.
  EXPECT_TRUE(deleteBlock(table, "Kies 3[03]"));
  EXPECT_EQ(table.names.size(), 24u);
  for (int row = kBuildingBlockFirstRow; row <= kBuildingBlockLastRow; ++row) {
    EXPECT_EQ(table.cell(codeColumnOf(3), row), "");
    EXPECT_EQ(table.cell(textColumnOf(3), row), "");
  }
  const auto reused = storeLayerAsBlock(table, layerPage(), "0-1/Sand");
  ASSERT_TRUE(reused.ok());
  // The next store takes the freed number 3, the lowest free one, not 26.
  EXPECT_EQ(*reused, 3);
  EXPECT_NE(std::find(table.names.begin(), table.names.end(), "Sand[03]"), table.names.end());
}

TEST(BuildingBlockTableTest, NamesStaySortedAndGiveTheirBlockNumberBack) {
  BuildingBlockTable table;
  ASSERT_TRUE(storeLayerAsBlock(table, layerPage(), "0-1/Sand").ok());
  ASSERT_TRUE(storeLayerAsBlock(table, layerPage(), "1-2/Kies").ok());
  // Names stay sorted by text: "Kies[02]" comes before "Sand[01]" though it was stored second.
  EXPECT_EQ(table.names, (std::vector<std::string>{"Kies[02]", "Sand[01]"}));
  struct Case {
    std::string name;
    std::optional<int> block;
  };
  // The number is read from the name alone: "Ton [25]" gives 25 though no such block exists,
  // "a[b][10]" gives 10, and numbers outside 1 to 25, a missing bracket, "[1]" and the empty name
  // give none.
  for (const auto& c : std::vector<Case>{{"Kies[02]", 2}, {"Ton [25]", 25}, {"a[b][10]", 10},
                                         {"Kies[26]", std::nullopt}, {"Kies[00]", std::nullopt},
                                         {"Kies", std::nullopt}, {"[1]", std::nullopt},
                                         {"", std::nullopt}})
    EXPECT_EQ(blockNumberOfName(c.name), c.block) << c.name;
}

TEST(BuildingBlockTableTest, ApplyingReplacesEveryRowButTheDepths) {
  BuildingBlockTable table;
  ASSERT_TRUE(storeLayerAsBlock(table, layerPage(), "0-2/Kies").ok());

  PageGrid target(kBuildingBlockLastRow + 1);
  target.setCode(layer::DepthFrom, "5.00");
  target.setText(layer::DepthFrom, "5.00");
  target.setCode(layer::DepthTo, "7.50");
  target.setText(layer::DepthTo, "7.50");
  // A value the block does not have is emptied.
  target.setCode(layer::LocalName, "Schotter");
  target.setText(layer::LocalName, "Schotter");
  applyBlockToLayer(table, 1, target);

  EXPECT_EQ(target.code(layer::DepthFrom), "5.00");
  EXPECT_EQ(target.code(layer::DepthTo), "7.50");
  const PageGrid source = layerPage();
  // Codes come back as they were on the page, even the supplement's, whose code cell was stored
  // empty because it equalled the text, so applying rebuilds it from the text.
  for (int row = kBuildingBlockFirstRow; row <= kBuildingBlockLastRow; ++row) {
    EXPECT_EQ(target.code(row), source.code(row)) << row;
    EXPECT_EQ(target.text(row), source.text(row)) << row;
  }
  // LocalName, empty in the block, is emptied in the target rather than kept.
  EXPECT_EQ(target.code(layer::LocalName), "");
}

TEST(BuildingBlockTableTest, DeletingAnUnknownNameChangesNothing) {
  BuildingBlockTable table;
  ASSERT_TRUE(storeLayerAsBlock(table, layerPage(), "0-2/Kies").ok());
  const BuildingBlockTable before = table;
  // An unknown name and a name without a block number both return false, and the table stays equal
  // to its copy.
  EXPECT_FALSE(deleteBlock(table, "Sand[01]"));
  EXPECT_FALSE(deleteBlock(table, "Kies"));
  EXPECT_EQ(table, before);
}

}  // namespace
}  // namespace velda
