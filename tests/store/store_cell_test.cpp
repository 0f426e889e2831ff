/*
 * Tests the store cell helpers. A cell joins a code and a text with the separator and keeps the
 * text only when it differs from the code, and splitting gives both parts back. The kCellCases
 * table drives both directions, so every row is a round trip. Further tests cover cells the
 * program did not write, the value check, the leading number, and dropping a whole final
 * character.
 */
#include "store/store_cell.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

// One round-trip row: the code and text passed to makeStoreCell, and the exact cell it must
// return.
struct CellCase {
  const char* code;
  const char* text;
  const char* cell;
};

// Every cell form the stores hold, built from code and text and split back.
const CellCase kCellCases[] = {
    {"3.50", "3.50", "3.50§"},
    {"", "", "§"},
    {"2", "Sand", "2§Sand"},
    {"Sa", "Sand", "Sa§Sand"},
    {"12.05.2024", "12.05.2024", "12.05.2024§"},
    {"", "nur Text", "§nur Text"},
    {"Größe", "Größe", "Größe§"},
    {"1", "a§b", "1§a§b"},
};

TEST(StoreCellFormat, KeepsTheTextOnlyWhenItDiffersFromTheCode) {
  for (const auto& c : kCellCases) {
    EXPECT_EQ(makeStoreCell(c.code, c.text), c.cell) << c.code << " / " << c.text;
  }
}

TEST(StoreCellFormat, SplittingAStoredCellGivesCodeAndTextBack) {
  for (const auto& c : kCellCases) {
    const auto parts = splitStoreCell(c.cell);
    EXPECT_EQ(parts.code, c.code) << c.cell;
    EXPECT_EQ(parts.text, c.text) << c.cell;
  }
}

TEST(StoreCellFormat, SplitsCellsTheProgramDidNotWrite) {
  struct Case {
    const char* cell;
    const char* code;
    const char* text;
  } cases[] = {
      {"", "", ""},                   // never stored
      {"ohne Trenner", "", "ohne Trenner"},
      {"a§b§", "a§b", "a§b"},         // a trailing "§" wins over the first one
      {"§§", "§", "§"},
  };
  for (const auto& c : cases) {
    const auto parts = splitStoreCell(c.cell);
    EXPECT_EQ(parts.code, c.code) << c.cell;
    EXPECT_EQ(parts.text, c.text) << c.cell;
  }
}

// Only an empty cell and a lone separator count as no value, so "0.00§" holds a value even though
// it is zero.
TEST(StoreCellValue, HoldsAValueOnlyWhenNeitherEmptyNorSeparatorAlone) {
  EXPECT_FALSE(holdsValue(""));
  EXPECT_FALSE(holdsValue("§"));
  EXPECT_TRUE(holdsValue("0.00§"));
  EXPECT_TRUE(holdsValue("§x"));
}

// Only a signed decimal directly at the start counts. "3.5m§" gives 3.5, "abc§" and "§4.00" give
// 0, and a trailing dot still gives 7.
TEST(StoreCellValue, NumberIsTheSignedDecimalBeforeTheSeparator) {
  struct Case {
    const char* cell;
    double value;
  } cases[] = {
      {"", 0.0},        {"§", 0.0},         {"2.50§", 2.5},   {"-1.25§", -1.25},
      {"12§Text", 12.0}, {"3.5m§", 3.5},     {"abc§", 0.0},    {"7.§", 7.0},
      {"§4.00", 0.0},   {"0.30§0.30", 0.3},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(numberInCell(c.cell), c.value) << c.cell;
}

TEST(StoreCellValue, DropsTheLastCharacterNotTheLastByte) {
  EXPECT_EQ(utf8WithoutLastCharacter("2.00§"), "2.00");
  EXPECT_EQ(utf8WithoutLastCharacter("§"), "");
  EXPECT_EQ(utf8WithoutLastCharacter(""), "");
  // 'ö' takes two bytes in UTF-8, so dropping just one byte would leave half a character; "Bl"
  // shows that both bytes go.
  EXPECT_EQ(utf8WithoutLastCharacter("Blö"), "Bl");
}

TEST(StoreCellValue, FormatsDepthsWithTwoDecimalsWhateverTheLocale) {
  EXPECT_EQ(formatTwoDecimals(0.0), "0.00");
  EXPECT_EQ(formatTwoDecimals(2.5), "2.50");
  EXPECT_EQ(formatTwoDecimals(12.345), "12.35");
  // -0.001 rounds to zero and must print without a minus sign, while -3.1 keeps its sign.
  EXPECT_EQ(formatTwoDecimals(-0.001), "0.00");
  EXPECT_EQ(formatTwoDecimals(-3.1), "-3.10");
}

}  // namespace
}  // namespace velda
