/*
 * Tests convertOldLayerCode, which turns an old code-and-text line such as "S§Sand" into its new
 * abbreviation ("Sa§Sand") only when the whole line matches one table entry. It also tests that
 * readStoreFile applies this to layer files line by line. A line that differs in any character,
 * even a trailing blank, stays as it is. A converted line is never converted a second time.
 * Backfill files are read without conversion.
 */
#include <gtest/gtest.h>

#include "store/layer_code_conversion.h"
#include "store/store_file.h"
#include "store_file_test_support.h"

namespace velda {
namespace {

using testing::kSep;

TEST(ConversionTable, OldWholeLinesBecomeTheNewAbbreviations) {
  struct Case {
    const char* line;
    const char* converted;
  } cases[] = {
      {"fG§Feinkies", "FGr§Feinkies"},
      {"FHp§Faulschlamm", "F§Faulschlamm"},
      {"S§Sand", "Sa§Sand"},
      {"H§Humus", "Hu§Humus"},
      {"Ht§Torf", "H§Torf"},
      {"h§humos", "hu§humos"},
      {"ht§torfig", "h§torfig"},
      {"Y§Blöcke", "Bo§Blöcke"},
      {"org§mit organischen Bestandteilen", "or§mit organischen Bestandteilen"},
      {"gu§grubschluffig", "csi§grubschluffig"},
      {"t§tonig", "cl§tonig"},
  };
  // Some new codes are old codes of other entries ("H" was humus and is now peat), so the text
  // half of the line keeps them apart.
  for (const auto& c : cases) EXPECT_EQ(convertOldLayerCode(c.line), c.converted) << c.line;
}

// "H§Torf" is the new form of "Ht§Torf". It differs from the old line "H§Humus" in its text, so it
// matches no rule.
TEST(ConversionTable, AnyOtherLineStaysAsItIs) {
  const char* unchanged[] = {
      "Sand§S",     // code and text the other way round
      "S§Sand ",    // trailing blank: not the whole line
      "S§",         "S",           "s§Sandig",   "Sa§Sand",
      "Hu§Humus",   // already converted: no second rule applies
      "H§Torf",     "",            "SCHICHT0",   "0.00§",
  };
  for (const char* line : unchanged) EXPECT_EQ(convertOldLayerCode(line), line) << line;
}

// Converting twice must equal converting once; a chain like "Ht§Torf" -> "H§Torf" -> anything else
// would break files read more than once.
TEST(ConversionTable, NoConvertedLineIsConvertedAgain) {
  const char* olds[] = {"H§Humus", "Ht§Torf", "h§humos", "ht§torfig", "S§Sand", "g§kiesig"};
  for (const char* line : olds) {
    const std::string once(convertOldLayerCode(line));
    EXPECT_EQ(convertOldLayerCode(once), once) << line;
  }
}

TEST(ConversionTable, ReadingAnOldLayerFileConvertsOnlyWholeLines) {
  Pages pages = testing::storeTestPages();
  RecordStores stores;
  ASSERT_TRUE(
      readStoreFile(StoreKind::Layer, stores, pages, testing::storeFixture("old_codes.sht")).empty());
  const auto& layers = stores.layers;
  // Store cells hold code and text joined by kSep; the rows checked here are lines of the old
  // layer file that the reader converted or kept.
  EXPECT_EQ(layers.cell(0, 4), "Sa" + kSep + "Sand");
  EXPECT_EQ(layers.cell(0, 7), "Gr" + kSep + "Kies");
  EXPECT_EQ(layers.cell(0, 11), "si" + kSep + "schluffig");
  EXPECT_EQ(layers.cell(0, 15), "Sand" + kSep + "S");      // unchanged
  EXPECT_EQ(layers.cell(0, 22), "S" + kSep + "Sand ");     // unchanged
  EXPECT_EQ(layers.cell(0, 19), "hu" + kSep + "humos");
  EXPECT_EQ(layers.cell(0, 45), "H" + kSep + "Torf");
  EXPECT_EQ(layers.cell(0, 48), "Hu" + kSep + "Humus");
  EXPECT_EQ(layers.cell(0, 52), "h" + kSep + "torfig");
  EXPECT_EQ(layers.cell(0, 56), "Bo" + kSep + "Blöcke");
  // A depth line with an empty text is no table entry and is kept.
  EXPECT_EQ(layers.cell(0, 1), "0.00" + kSep);
}

TEST(ConversionTable, OtherFilesAreNotConverted) {
  Pages pages = testing::storeTestPages();
  RecordStore store(7);
  const std::vector<std::string> lines = {"VERFUELLUNG_0", "S§Sand"};
  // The same "S§Sand" that a layer file would convert stays untouched in a backfill file.
  readStoreFileLines(StoreKind::Backfill, lines, store, pages);
  EXPECT_EQ(store.cell(0, 1), "S§Sand");
}

}  // namespace
}  // namespace velda
