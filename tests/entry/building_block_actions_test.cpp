// Building blocks through the engine: a layer stored as a block and applied
// to another layer (depths kept, files written, field states run), block
// files saved and loaded from the menu, and address blocks spread over the
// three address rows of the site page.
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "support/entry_fixture.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

using testing::EntryFixture;
namespace layer = row::layer;

// The example exposure "KB 3" on the layer page, its first layer shown.
void openLayerPage(EntryFixture& f) {
  // Loads the example through the fixture; the checks make sure the first layer is shown and has a
  // main component, which storing a block needs.
  f.openExample("KB_3");
  f.engine().changePage(Page::Layer);
  ASSERT_EQ(f.session().state.activePage, Page::Layer);
  ASSERT_EQ(f.session().stores.current.layer, 1);
  ASSERT_FALSE(f.page(Page::Layer).code(layer::MainComponent1).empty());
}

std::filesystem::path layerFile(const EntryFixture& f) {
  // The layer file the engine writes for the example, read back to check what was stored.
  return f.dataFolder() / "OU_Wendlach" / "KB_3" / "KB_3.sht";
}

// The first layer stored as block 01.
void storeFirstLayerAsBlock(EntryFixture& f) {
  // Exactly one name afterwards shows that the table started empty and received this layer.
  f.engine().insertLayerAsBuildingBlock();
  ASSERT_EQ(f.session().buildingBlocks.names.size(), 1u);
}

TEST(BuildingBlockActionsTest, StoredLayerIsNamedFromItsDescriptionWithoutDepths) {
  EntryFixture f;
  openLayerPage(f);
  storeFirstLayerAsBlock(f);
  const std::string description = f.session().layerDescription;
  const auto slash = description.find('/');
  ASSERT_NE(slash, std::string::npos) << description;
  // The name is the description after its first '/', with the block's number "[01]" appended.
  EXPECT_EQ(f.session().buildingBlocks.names[0], description.substr(slash + 1) + "[01]");
  EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(BuildingBlockActionsTest, LayerWithoutMainComponentIsNotStored) {
  EntryFixture f;
  openLayerPage(f);
  // Without a first main component the engine refuses with a message and stores nothing.
  f.page(Page::Layer).setCode(layer::MainComponent1, "");
  f.engine().insertLayerAsBuildingBlock();
  EXPECT_EQ(f.dialogs.messageTexts(),
            std::vector<std::string>{"1.Hauptanteil muss zuerst ausgewählt worden sein!"});
  EXPECT_TRUE(f.session().buildingBlocks.names.empty());
}

TEST(BuildingBlockActionsTest, AppliedBlockReplacesTheLayerButKeepsItsDepthsAndIsWritten) {
  EntryFixture f;
  openLayerPage(f);
  storeFirstLayerAsBlock(f);
  // A copy taken before moving on, which later shows which rows the block carried.
  const PageGrid first = f.page(Page::Layer);

  f.engine().nextLayer();
  ASSERT_EQ(f.session().stores.current.layer, 2);
  const std::string from = f.page(Page::Layer).code(layer::DepthFrom);
  const std::string to = f.page(Page::Layer).code(layer::DepthTo);
  // The second layer must differ from the first, so that equal rows afterwards prove the block was
  // applied.
  ASSERT_NE(f.page(Page::Layer).code(layer::MainComponent1), first.code(layer::MainComponent1));
  const int records = f.session().stores.layers.recordCount();
  // Set directly as if the box had been opened; applying must close it again.
  f.session().buildingBlockBoxOpen = true;

  // Showing block 0 makes its name the selection, which applyBuildingBlock then uses.
  f.engine().showBuildingBlock(0);
  EXPECT_EQ(f.session().buildingBlocks.selected, f.session().buildingBlocks.names[0]);
  f.engine().applyBuildingBlock();

  const PageGrid& applied = f.page(Page::Layer);
  EXPECT_EQ(applied.code(layer::DepthFrom), from);
  EXPECT_EQ(applied.code(layer::DepthTo), to);
  // All rows from Stratigraphy to 121 come from the block, while the depth rows keep the second
  // layer's values.
  for (int row = layer::Stratigraphy; row <= 121; ++row) {
    EXPECT_EQ(applied.code(row), first.code(row)) << row;
    EXPECT_EQ(applied.text(row), first.text(row)) << row;
  }
  // The field states ran: every filled description row is offered.
  for (int row = layer::Stratigraphy; row <= layer::AdditionalInfo; ++row) {
    if (!first.code(row).empty()) {
      EXPECT_FALSE(applied.type(row).empty()) << row;
    }
  }
  EXPECT_EQ(f.session().buildingBlocks.selected, "");
  EXPECT_FALSE(f.session().buildingBlockBoxOpen);
  // Nothing is left pending, because applying writes the layer itself, as the file checks below
  // show.
  EXPECT_EQ(f.session().state.pendingSave, PendingSave::None);
  EXPECT_EQ(f.session().saveIndicatorCode, "SC");
  EXPECT_NE(f.session().layerDescription.find(from), std::string::npos)
      << f.session().layerDescription;

  // The layer file holds the second layer with the first one's rows below
  // its own depths.
  EXPECT_EQ(f.session().stores.layers.recordCount(), records);
  const auto lines = EntryFixture::fileLines(layerFile(f));
  const auto second = std::find(lines.begin(), lines.end(), "SCHICHT1");
  ASSERT_NE(second, lines.end());
  const auto at = static_cast<std::size_t>(second - lines.begin());
  ASSERT_GT(lines.size(), at + 121);
  // The kept depth's code is followed by the two separator bytes and an empty text.
  EXPECT_EQ(lines[at + layer::DepthFrom], from + "\xC2\xA7");
  for (int row = layer::Stratigraphy; row <= 121; ++row)
    EXPECT_EQ(lines[at + row], lines[row]) << row;
  EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(BuildingBlockActionsTest, BlockFileSavedFromTheMenuLoadsBackAndDamagedOneChangesNothing) {
  EntryFixture f;
  testing::TempFolder folder;
  openLayerPage(f);
  storeFirstLayerAsBlock(f);
  const BuildingBlockTable stored = f.session().buildingBlocks;

  // The chosen name ends in ".bau", and the file is saved with ".baustein" in its place.
  f.dialogs.expectFile((folder.path() / "Bausteine.bau").string());
  f.engine().saveBuildingBlocks();
  const auto saved = folder.path() / "Bausteine.baustein";
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(f.dialogs.fileRequests.back().filter, "Bausteine (*.baustein)");

  f.engine().deleteBuildingBlock();  // nothing chosen: nothing deleted
  EXPECT_EQ(f.session().buildingBlocks, stored);
  f.engine().showBuildingBlock(0);
  // Once block 0 is shown, deleting removes it and leaves the table empty.
  f.engine().deleteBuildingBlock();
  EXPECT_TRUE(f.session().buildingBlocks.names.empty());

  f.dialogs.expectFile(saved.string());
  f.engine().loadBuildingBlocks();
  EXPECT_EQ(f.dialogs.fileRequests.back().filter, "Schichtbausteine (*.baustein)");
  // Loading restores the columns and the single block, numbered [01] again.
  EXPECT_EQ(f.session().buildingBlocks.columns, stored.columns);
  ASSERT_EQ(f.session().buildingBlocks.names.size(), 1u);
  EXPECT_TRUE(f.session().buildingBlocks.names[0].ends_with("[01]"));
  const BuildingBlockTable loaded = f.session().buildingBlocks;

  const auto damaged = folder.path() / "kaputt.baustein";
  // writeFileAtomic returns an empty string on success.
  ASSERT_TRUE(writeFileAtomic(damaged, ";;;\r\n").empty());
  f.dialogs.expectFile(damaged.string());
  f.engine().loadBuildingBlocks();
  // The damaged file yields one message naming it, and the table loaded before stays as it was.
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_NE(f.dialogs.messages[0].text.find("kaputt.baustein"), std::string::npos);
  EXPECT_EQ(f.session().buildingBlocks, loaded);

  // Cancelled dialogs do nothing.
  f.dialogs.expectFile(std::nullopt);
  f.engine().loadBuildingBlocks();
  EXPECT_EQ(f.session().buildingBlocks, loaded);
}

TEST(BuildingBlockActionsTest, AddressSavedOnTheStreetRowIsSpreadWhenChosenFromTheList) {
  EntryFixture f;
  testing::TempFolder folder;
  openLayerPage(f);
  f.engine().changePage(Page::Site);
  // Postcode, town and street are typed in; selecting the street row then enables saving the
  // address block.
  ASSERT_TRUE(f.typeInto(row::site::Postcode, "8010"));
  ASSERT_TRUE(f.typeInto(row::site::Town, "Graz"));
  ASSERT_TRUE(f.typeInto(row::site::Street, "Hauptplatz 1"));
  f.engine().selectRow(row::site::Street);
  EXPECT_TRUE(f.session().menu.addressBlockSaveEnabled);

  const auto file = folder.path() / "adressen.txt";
  f.dialogs.expectFile((folder.path() / "adressen").string());  // default extension
  f.engine().saveAddressBlock();
  // One line per address: postcode, town and street joined by '|' and ended with CRLF; the file
  // got ".txt" added.
  EXPECT_EQ(readFileBytes(file).value_or(""), "8010|Graz|Hauptplatz 1\r\n");

  // A second address is appended by hand, so loading has two entries to offer.
  ASSERT_TRUE(appendToFile(file, "8020|Graz-Lend|Lendplatz 2\r\n").empty());
  f.engine().selectRow(row::site::Street);
  f.dialogs.expectFile(file.string());
  f.engine().loadAddressBlocks();
  const auto& texts = f.session().lists.texts;
  const auto entry = std::find(texts.begin(), texts.end(), "8020|Graz-Lend|Lendplatz 2");
  ASSERT_NE(entry, texts.end());
  // Loading fills the list with the file's lines, marks an address block as chosen, and opens the
  // list rather than the edit field.
  EXPECT_TRUE(f.session().memory.addressBlockChosen);
  EXPECT_TRUE(f.session().editor.listEnabled);
  EXPECT_FALSE(f.session().editor.editEnabled);

  EXPECT_TRUE(f.engine().clickListEntry(static_cast<int>(entry - texts.begin())));
  // Clicking the entry splits it at '|' over the three address rows and clears the mark.
  EXPECT_EQ(f.page(Page::Site).text(row::site::Postcode), "8020");
  EXPECT_EQ(f.page(Page::Site).text(row::site::Town), "Graz-Lend");
  EXPECT_EQ(f.page(Page::Site).text(row::site::Street), "Lendplatz 2");
  EXPECT_FALSE(f.session().memory.addressBlockChosen);
}

TEST(BuildingBlockActionsTest, DamagedAddressFileLeavesTheListAsItWas) {
  EntryFixture f;
  testing::TempFolder folder;
  openLayerPage(f);
  f.engine().changePage(Page::Site);
  f.engine().selectRow(row::site::Street);
  const auto texts = f.session().lists.texts;
  const auto file = folder.path() / "kaputt.txt";
  // The first line is sound, but the second has four fields, one more than an address has.
  ASSERT_TRUE(writeFileAtomic(file, "8010|Graz|Weg 1\r\n1|2|3|4\r\n").empty());
  f.dialogs.expectFile(file.string());
  f.engine().loadAddressBlocks();
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  // The message cites the faulty line, and the whole file is refused: the list keeps its earlier
  // entries.
  EXPECT_NE(f.dialogs.messages[0].text.find("(Zeile 2)"), std::string::npos);
  EXPECT_EQ(f.session().lists.texts, texts);
  EXPECT_FALSE(f.session().memory.addressBlockChosen);
}

}  // namespace
}  // namespace velda
