// The colour picker without its window: the words chosen in the palette
// give the colour text and the code string, the slots give the value of the
// colour row, and a value opened again gives the same slots back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "layer/colour_picker.h"
#include "layer/colour_preset_line.h"
#include "layer/colour_words.h"

namespace velda {
namespace {

// A box and the code of the entry to choose in it.
struct Choice {
  // Index of the palette box.
  int box;
  // Code of the word to choose, looked up in the word list of that box.
  const char* code;
};

// Entry 0 is the blank word an unknown code maps to, so a code missing from the box's list fails
// here; callers wrap the call in ASSERT_NO_FATAL_FAILURE so that this failure also ends the test.
void chooseByCode(ColourPicker& picker, const std::vector<Choice>& choices) {
  for (const Choice& c : choices) {
    const int entry = colourWordIndexOfCode(ColourPalette::listOfBox(c.box), c.code);
    ASSERT_NE(entry, 0) << c.code;
    picker.choose(c.box, entry);
  }
}

TEST(ColourWordsTest, EveryListStartsBlankAndCodesAreUnique) {
  for (auto list : {ColourWordList::Before, ColourWordList::Base, ColourWordList::After}) {
    const auto words = colourWords(list);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words[0].word, "");
    EXPECT_EQ(words[0].code, "");
    for (std::size_t i = 1; i < words.size(); ++i) {
      EXPECT_FALSE(words[i].code.empty());
      // Each code must map back to its own index, so a code used twice would send both entries to
      // one index and one of them would fail.
      EXPECT_EQ(colourWordIndexOfCode(list, words[i].code), static_cast<int>(i));
    }
  }
  // The base list has 24 entries, the blank one included, and an unknown code gives the blank
  // index 0.
  EXPECT_EQ(colourWords(ColourWordList::Base).size(), 24u);
  EXPECT_EQ(colourWordIndexOfCode(ColourWordList::Base, "xx"), 0);
}

TEST(ColourPickerTest, ComposesTextAndCodeFromTheBoxes) {
  struct Case {
    const char* name;
    std::vector<Choice> choices;
    const char* text;
    const char* code;
  };
  // The twelve boxes run in four rows of three and the code keeps one field per box in box order,
  // so fields 3 and 6 stay empty in "in|ro|fl||we|sp||swa|lh|h|bl|wo"; "lh" joins its stem as in
  // "bräunlich", while "ad", "fl", "sp" and "wo" stand apart after a space.
  const Case cases[] = {
      {"nothing", {}, "", "|||||||||||"},
      {"light grey", {{0, "h"}, {1, "gr"}}, "hellgrau", "h|gr||||||||||"},
      {"rust brown", {{1, "rf"}}, "rostbraun", "|rf||||||||||"},
      {"stem joins lich", {{0, "d"}, {1, "bra"}, {2, "lh"}, {4, "gr"}},
       "dunkelbräunlichgrau", "d|bra|lh||gr|||||||"},
      {"attribute after stands apart", {{1, "gr"}, {2, "ad"}}, "grau geadert",
       "|gr|ad|||||||||"},
      {"all four rows",
       {{0, "in"}, {1, "ro"}, {2, "fl"}, {4, "we"}, {5, "sp"}, {7, "swa"}, {8, "lh"}, {9, "h"},
        {10, "bl"}, {11, "wo"}},
       "intensivrot fleckigweiß gesprenkeltschwärzlichhellblau wolkig",
       "in|ro|fl||we|sp||swa|lh|h|bl|wo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColourPicker picker;
    picker.open("", "");
    ASSERT_NO_FATAL_FAILURE(chooseByCode(picker, c.choices));
    EXPECT_EQ(picker.colourSlots()[0].text, c.text);
    EXPECT_EQ(picker.colourSlots()[0].code, c.code);
    // Even an empty slot keeps all 11 separators in its code.
    EXPECT_EQ(std::count(picker.colourSlots()[0].code.begin(), picker.colourSlots()[0].code.end(), '|'), 11);
  }
}

TEST(ColourPickerTest, BoxesAndSlotsOpenAsBaseColoursAreChosen) {
  ColourPicker picker;
  picker.open("", "");
  const ColourPalette& palette = picker.palette();
  // At first only boxes 0 and 1 are enabled; choosing a base colour in box 1 opens boxes 2 to 4,
  // while 5 and 6 stay closed.
  EXPECT_TRUE(palette.enabled(0));
  EXPECT_TRUE(palette.enabled(1));
  EXPECT_FALSE(palette.enabled(2));
  EXPECT_FALSE(palette.enabled(3));
  EXPECT_FALSE(picker.slotEnabled(1));
  // Selecting a closed slot is ignored, so the selection stays at slot 0.
  picker.selectSlot(1);  // still closed
  EXPECT_EQ(picker.selectedSlot(), 0);

  ASSERT_NO_FATAL_FAILURE(chooseByCode(picker, {{1, "gr"}}));
  EXPECT_TRUE(palette.enabled(2));
  EXPECT_TRUE(palette.enabled(3));
  EXPECT_TRUE(palette.enabled(4));
  EXPECT_FALSE(palette.enabled(5));
  EXPECT_FALSE(palette.enabled(6));
  // A slot opens once the slot before it has a base colour.
  EXPECT_TRUE(picker.slotEnabled(1));
  EXPECT_FALSE(picker.slotEnabled(2));

  picker.selectSlot(1);
  EXPECT_EQ(picker.paletteTitle(), "Farbpalette für 2.Farbe");
  // Each slot keeps its own choices: the palette shows slot 1 blank, and switching back brings
  // slot 0's "gr" back into box 1.
  for (int box = 0; box < kColourPaletteBoxes; ++box) EXPECT_EQ(palette.chosen(box), 0) << box;
  picker.selectSlot(0);
  EXPECT_EQ(picker.paletteTitle(), "Farbpalette für 1.Farbe");
  EXPECT_EQ(palette.chosen(1), colourWordIndexOfCode(ColourWordList::Base, "gr"));
}

TEST(ColourPickerTest, TwoColoursGiveTheFieldValueAndOpenAgainUnchanged) {
  ColourPicker picker;
  picker.open("", "");
  ASSERT_NO_FATAL_FAILURE(chooseByCode(picker, {{0, "h"}, {1, "gr"}}));
  picker.selectSlot(1);
  ASSERT_NO_FATAL_FAILURE(chooseByCode(picker, {{1, "rf"}}));
  const ColourFieldValue value = picker.fieldValue();
  // Texts of non-empty slots are joined with ", ", while the code joins all four slot codes with
  // ',', the empty ones included.
  EXPECT_EQ(value.text, "hellgrau, rostbraun");
  EXPECT_EQ(value.code, "h|gr||||||||||,|rf||||||||||,|||||||||||,|||||||||||");

  ColourPicker again;
  again.open(value.code, value.text);
  // Opening with that value parses it back into equal slots.
  EXPECT_EQ(again.colourSlots(), picker.colourSlots());
  // Slot 3 follows the last colour, ready for the next one.
  EXPECT_EQ(again.selectedSlot(), 2);
  EXPECT_TRUE(again.slotEnabled(2));
  EXPECT_FALSE(again.slotEnabled(3));
  EXPECT_EQ(again.fieldValue().text, value.text);
  EXPECT_EQ(again.fieldValue().code, value.code);
  again.selectSlot(1);
  EXPECT_EQ(again.palette().chosen(1), colourWordIndexOfCode(ColourWordList::Base, "rf"));
}

TEST(ColourPickerTest, UnknownCodesLeaveTheBoxBlank) {
  ColourPicker picker;
  // The unknown codes "zz" and "qq" leave their boxes at the blank index, while the known "gr" is
  // still chosen.
  picker.open("zz|gr|qq||||||||,|||||||||||,|||||||||||,|||||||||||", "grau");
  picker.selectSlot(0);
  EXPECT_EQ(picker.palette().chosen(0), 0);
  EXPECT_EQ(picker.palette().chosen(1), colourWordIndexOfCode(ColourWordList::Base, "gr"));
  EXPECT_EQ(picker.palette().chosen(2), 0);
}

TEST(ColourPickerTest, DeleteColoursEmptiesEverySlot) {
  ColourPicker picker;
  picker.open("h|gr||||||||||,|rf||||||||||,|||||||||||,|||||||||||", "hellgrau, rostbraun");
  picker.deleteColours();
  for (const ColourSlot& slot : picker.colourSlots()) EXPECT_EQ(slot, ColourSlot{});
  EXPECT_EQ(picker.selectedSlot(), 0);
  EXPECT_FALSE(picker.slotEnabled(1));
  EXPECT_FALSE(picker.slotEnabled(2));
  EXPECT_FALSE(picker.slotEnabled(3));
  // With every slot empty, the field value is made of empty strings, not four empty codes joined
  // by ','.
  EXPECT_EQ(picker.fieldValue().code, "");
  EXPECT_EQ(picker.fieldValue().text, "");
}

TEST(ColourPresetTest, LinesKeepTextAndCode) {
  struct Case {
    const char* line;
    const char* text;
    const char* code;
  };
  // A preset line is the text, a run of spaces and then the code in brackets; with only spaces
  // before the bracket, the text is empty.
  const Case cases[] = {
      {"hellgrau                         [h|gr||||||||||]", "hellgrau", "h|gr||||||||||"},
      {"                         [|||||||||||]", "", "|||||||||||"},
      {"ohne Klammer|x", "", "ohne Klammer|"},
      {"   [a]", "", "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ColourSlot slot = colourSlotOfPresetLine(c.line);
    EXPECT_EQ(slot.text, c.text);
    EXPECT_EQ(slot.code, c.code);
  }
  const ColourSlot slot{"dunkelbräunlichgrau", "d|bra|lh||gr|||||||"};
  // The same run of spaces follows this text as follows "hellgrau" above, whatever the text's
  // length.
  EXPECT_EQ(colourPresetLine(slot),
            "dunkelbräunlichgrau                         [d|bra|lh||gr|||||||]");
  // Formatting and then parsing gives back the same slot.
  EXPECT_EQ(colourSlotOfPresetLine(colourPresetLine(slot)), slot);
}

TEST(ColourPresetTest, AddChooseApplyAndRemove) {
  ColourPicker picker;
  picker.open("", "");
  picker.showPresets(true);
  EXPECT_EQ(picker.applyPresetCaption(), "\"\"als  Farbe");
  ASSERT_NO_FATAL_FAILURE(chooseByCode(picker, {{0, "h"}, {1, "gr"}}));
  EXPECT_EQ(picker.addPresetCaption(), "\"hellgrau\" in Liste eintragen");
  // Adds the selected slot's colour to the presets as a formatted line.
  picker.addSelectedToPresets();
  ASSERT_EQ(picker.presets().size(), 1u);
  EXPECT_EQ(picker.presets()[0], "hellgrau                         [h|gr||||||||||]");

  // With no preset chosen, applying returns false and changes nothing.
  EXPECT_FALSE(picker.applyChosenPreset());  // nothing chosen yet
  picker.selectSlot(1);
  picker.choosePreset(0);
  EXPECT_EQ(picker.applyPresetCaption(), "\"hellgrau\" als 2.Farbe");
  // Applying copies the preset into the selected slot 1, loads its codes into the palette boxes
  // (box 0 shows "h") and opens slot 2.
  ASSERT_TRUE(picker.applyChosenPreset());
  EXPECT_EQ(picker.colourSlots()[1], (ColourSlot{"hellgrau", "h|gr||||||||||"}));
  EXPECT_EQ(picker.palette().chosen(0), colourWordIndexOfCode(ColourWordList::Before, "h"));
  EXPECT_TRUE(picker.slotEnabled(2));

  // Removing the only preset empties the list and resets the choice to -1; an index past the end
  // is ignored.
  picker.removeChosenPreset();
  EXPECT_TRUE(picker.presets().empty());
  EXPECT_EQ(picker.chosenPreset(), -1);
  picker.choosePreset(5);  // no such preset
  EXPECT_EQ(picker.chosenPreset(), -1);
}

TEST(ColourPresetTest, ClosingKeepsThePresetsButEmptiesTheSlots) {
  ColourPicker picker;
  picker.open("|rf||||||||||,|||||||||||,|||||||||||,|||||||||||", "rostbraun");
  picker.addSelectedToPresets();
  // close hides the picker and empties the slots but keeps the presets for the next open.
  picker.close();
  EXPECT_FALSE(picker.visible());
  EXPECT_EQ(picker.colourSlots()[0], ColourSlot{});
  EXPECT_EQ(picker.presets().size(), 1u);
}

}  // namespace
}  // namespace velda
