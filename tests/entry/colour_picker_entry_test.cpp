// The colour picker on the layer page of an open drilling: a colour row opens
// it at the row's value, the composed colours go into the row as code and
// text and from there into the layer description and the layer files.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "dictionary/field_rows.h"
#include "entry/colour_picker_entry.h"
#include "layer/colour_preset_file.h"
#include "layer/layer_text.h"
#include "support/entry_fixture.h"
#include "support/folder_bytes.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

using testing::EntryFixture;

void chooseCode(ColourPicker& picker, int box, const char* code) {
  const int entry = colourWordIndexOfCode(ColourPalette::listOfBox(box), code);
  ASSERT_NE(entry, 0) << code;
  picker.choose(box, entry);
}

void openLayerRow(EntryFixture& f, int row) {
  ASSERT_NO_FATAL_FAILURE(f.openExample("KB_3"));
  f.engine().changePage(Page::Layer);
  ASSERT_EQ(f.session().state.activePage, Page::Layer);
  f.engine().selectRow(row);
  ASSERT_EQ(f.session().state.selectedRow[Page::Layer], row);
  f.engine().mouseReleaseOnGrid();
  ASSERT_TRUE(f.engine().colourPicker().visible());
}

// Light grey, then rust brown.
void composeTwoColours(ColourPicker& picker) {
  picker.deleteColours();
  ASSERT_NO_FATAL_FAILURE(chooseCode(picker, 0, "h"));
  ASSERT_NO_FATAL_FAILURE(chooseCode(picker, 1, "gr"));
  picker.selectSlot(1);
  ASSERT_NO_FATAL_FAILURE(chooseCode(picker, 1, "rf"));
}

constexpr const char* kTwoColoursCode = "h|gr||||||||||,|rf||||||||||,|||||||||||,|||||||||||";

// The colour rows of the embedded layers open only once an embedded layer
// is described; the layer's own row shows the way for all three.
TEST(ColourPickerEntryTest, TheColourRowTakesTheColoursIntoTheDescription) {
  for (int row : {row::layer::LayerColours}) {
    SCOPED_TRACE(row);
    EntryFixture f;
    ASSERT_NO_FATAL_FAILURE(openLayerRow(f, row));
    const auto filesBefore = testing::filesBelow(f.dataFolder());
    EXPECT_TRUE(f.dialogs.messages.empty());
    ASSERT_NO_FATAL_FAILURE(composeTwoColours(f.engine().colourPicker()));

    ASSERT_TRUE(f.engine().takeColours());
    EXPECT_FALSE(f.engine().colourPicker().visible());
    EXPECT_EQ(f.page(Page::Layer).code(row), kTwoColoursCode);
    EXPECT_EQ(f.page(Page::Layer).text(row), "hellgrau, rostbraun");
    if (row == row::layer::LayerColours) {
      EXPECT_NE(composeLayerText(f.page(Page::Layer), LayerTextForm::Long).find("hellgrau, rostbraun"),
                std::string::npos);
    }
    // The layer files were written again with the colour in them.
    const auto filesAfter = testing::filesBelow(f.dataFolder());
    bool written = false;
    for (const auto& [name, bytes] : filesAfter)
      if (bytes.find("hellgrau, rostbraun") != std::string::npos) written = true;
    EXPECT_TRUE(written);
    EXPECT_NE(filesAfter, filesBefore);
  }
}

TEST(ColourPickerEntryTest, OpeningAgainAndTakingUnchangedKeepsTheValue) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(openLayerRow(f, row::layer::LayerColours));
  ASSERT_NO_FATAL_FAILURE(composeTwoColours(f.engine().colourPicker()));
  ASSERT_TRUE(f.engine().takeColours());
  f.engine().selectRow(row::layer::LayerColours);
  f.engine().mouseReleaseOnGrid();
  ASSERT_TRUE(f.engine().colourPicker().visible());
  EXPECT_EQ(f.engine().colourPicker().colourSlots()[1].text, "rostbraun");
  ASSERT_TRUE(f.engine().takeColours());
  EXPECT_EQ(f.page(Page::Layer).text(row::layer::LayerColours), "hellgrau, rostbraun");
  EXPECT_EQ(f.page(Page::Layer).code(row::layer::LayerColours), kTwoColoursCode);
}

TEST(ColourPickerEntryTest, LeavingCommitsAndDeletedColoursEmptyTheRow) {
  EntryFixture f;
  ASSERT_NO_FATAL_FAILURE(openLayerRow(f, row::layer::LayerColours));
  ASSERT_NO_FATAL_FAILURE(composeTwoColours(f.engine().colourPicker()));
  // Any other action leaves the picker, which commits its colours.
  ASSERT_TRUE(f.engine().leaveOpenEditor());
  EXPECT_FALSE(f.engine().colourPicker().visible());
  EXPECT_EQ(f.engine().colourPicker().colourSlots()[0], ColourSlot{});
  EXPECT_EQ(f.page(Page::Layer).text(row::layer::LayerColours), "hellgrau, rostbraun");

  f.engine().selectRow(row::layer::LayerColours);
  f.engine().mouseReleaseOnGrid();
  f.engine().colourPicker().deleteColours();
  ASSERT_TRUE(f.engine().takeColours());
  EXPECT_EQ(f.page(Page::Layer).code(row::layer::LayerColours), "");
  EXPECT_EQ(f.page(Page::Layer).text(row::layer::LayerColours), "");
}

TEST(ColourPickerEntryTest, PresetsLoadIntoThePickerOnlyFromASoundFile) {
  testing::TempFolder folder;
  ColourPicker picker;
  picker.open("|rf||||||||||,|||||||||||,|||||||||||,|||||||||||", "rostbraun");
  picker.addSelectedToPresets();
  const std::vector<std::string> presets = picker.presets();
  ASSERT_TRUE(saveColourPresetsOf(picker, folder / "Kies.far").ok());
  ASSERT_TRUE(std::filesystem::exists(folder / "Kies.farbe"));

  picker.replacePresets({});
  ASSERT_TRUE(loadColourPresetsInto(picker, folder / "Kies.farbe").ok());
  EXPECT_EQ(picker.presets(), presets);

  std::ofstream(folder / "kaputt.farbe", std::ios::binary) << "kein Preset\r\n";
  const Status refused = loadColourPresetsInto(picker, folder / "kaputt.farbe");
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.message().find("Zeile 1"), std::string::npos);
  EXPECT_EQ(picker.presets(), presets);
}

}  // namespace
}  // namespace velda
