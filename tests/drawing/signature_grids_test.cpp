/*
 * Checks which signature grid a layer's component codes select, and which cells of that grid hold
 * the secondary components. signatureGridOf returns the grid, and written() turns it into one line
 * of text so that each expected grid, eight rows of five cells, can be compared as a string.
 * hasSpecialGrid decides from the ha1 code alone. gridRowAt maps a drawing row onto a grid row.
 */
#include "drawing/profile/signature_grids.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace velda {
namespace {

// A grid as the tables write it: rows separated by "/", "." for an empty cell.
std::string written(const SignatureGrid& grid) {
  // Rows are joined by " / " and cells by a single blank, so the expected strings must keep
  // exactly this spacing; for example, a 2x2 grid {{14,0},{0,11}} would read "14 . / . 11".
  std::ostringstream out;
  for (int row = 0; row < kSignatureRows; ++row) {
    if (row > 0) out << " / ";
    for (int column = 0; column < kSignatureColumns; ++column) {
      if (column > 0) out << ' ';
      // The grid is indexed row first, then column; the casts only turn the int counters into the
      // size type used for indexing.
      const int cell = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      // Zero is the empty cell and prints as "."; any other code prints as its decimal value,
      // however large, so 500 prints as "500".
      if (cell == 0) {
        out << '.';
      } else {
        out << cell;
      }
    }
  }
  return out.str();
}

// One table row: the four codes in the order ha1, ha2, na1, na2, as the failure message prints
// them, and the grid in written() form.
struct GridCase {
  LayerComponents components;
  const char* grid;
};

TEST(SignatureGrids, ComponentsPickTheirGridWithTheElementsFilledIn) {
  // The cases cover plain soils, mixtures where the secondary codes take some cells, special grids
  // where ha2 and na1 are ignored (see the "A" case), an unknown code, and a combination with no
  // grid; the last two give an all-empty grid rather than an error.
  const GridCase cases[] = {
      // sand alone: every cell a sand grain
      {{"Sa", "", "", ""},
       "14 14 14 14 14 / 14 14 14 14 14 / 14 14 14 14 14 / 14 14 14 14 14 / "
       "14 14 14 14 14 / 14 14 14 14 14 / 14 14 14 14 14 / 14 14 14 14 14"},
      // sand with gravel: gravel grains where the table has C
      {{"Sa", "", "gr", ""},
       "14 14 14 11 14 / 14 11 14 14 14 / 14 14 11 14 14 / 14 14 14 14 11 / "
       "14 14 14 11 14 / 11 14 14 14 14 / 14 14 11 14 14 / 11 14 14 14 14"},
      // gravel with cobbles: the pair 10 and 9 forms the cobble symbol
      {{"Gr", "", "co", ""},
       "11 12 13 10 9 / . 11 . 12 13 / 10 9 12 13 . / . 12 13 . 11 / "
       "11 . 12 13 . / . 11 10 9 11 / 11 . . 11 . / . 12 13 12 13"},
      // blocks with stones: the stones stand where the table has B
      {{"Bo", "", "co", ""},
       "8 9 . 10 9 / . 8 9 . . / . . . . . / . . 10 9 . / 8 9 . . . / . . . . . / . . . 8 9 / . 10 9 . ."},
      // clay with silt and gravel
      {{"Cl", "", "si", "gr"},
       "16 16 15 11 16 / 16 15 16 16 16 / 15 16 16 11 16 / 16 16 15 16 16 / "
       "16 16 16 15 11 / 15 16 16 16 16 / 11 16 15 16 16 / 16 16 16 16 15"},
      // special grids by HA1
      {{"Ko", "", "", ""},
       "34 . . . . / . . . . . / . . . . . / . . . . . / . . . . . / . . . . . / . . . . . / . . . . ."},
      {{"Bw", "", "", ""},
       ". 3 . . . / . . . . . / . . . . . / . . 3 . . / . . . . . / . . . . . / . 3 . . . / . . . . ."},
      {{"A", "Sa", "gr", ""},
       ". 1 . . . / . . . . . / . . . . . / . . 1 . . / . . . . . / . . . . . / . 1 . . . / . . . . ."},
      {{"Lb", "", "", ""},
       ". 38 . . . / . . . . . / . . . . . / . . 38 . . / . . . . . / . . . . . / . 38 . . . / . . . . ."},
      {{"Br", "", "", ""},
       "220 . 20 . 20 / 200 20 . 20 . / 220 . 20 . 20 / 200 20 . 20 . / "
       "220 . 20 . 20 / 200 20 . 20 . / 220 . 20 . 20 / 200 20 . 20 ."},
      {{"Sc", "", "", ""},
       "14 100 114 100 114 / . 14 . 14 . / 14 . 14 . 14 / . 14 . 14 . / "
       "14 . 14 . 14 / . 14 . 14 . / 14 . 14 . 14 / . 14 . 14 ."},
      {{"Kc", "", "", ""},
       "500 500 500 500 500 / . . . . . / . . . . . / . . . . . / . . . . . / . . . . . / . . . . . / . . . . ."},
      {{"Ho", "", "", ""},
       ". 7 . . . / . . . 7 . / . . . . . / . 7 . . . / . . . . . / . . . . . / . . . 7 . / . . . . ."},
      {{"Sstk", "", "", ""},
       "214 . 14 . 14 / 200 14 . 14 . / 214 . 14 . 14 / 200 14 . 14 . / "
       "214 . 14 . 14 / 200 14 . 14 . / 214 . 14 . 14 / 200 14 . 14 ."},
      {{"Scht", "", "", ""},
       "216 . 16 . 16 / 200 16 . 16 . / 216 . 16 . 16 / 200 16 . 16 . / "
       "216 . 16 . 16 / 200 16 . 16 . / 216 . 16 . 16 / 200 16 . 16 ."},
      {{"Z", "", "", ""},
       "200 36 37 . 37 / 200 . 36 . 36 / 200 36 37 . 37 / 200 37 . 37 . / "
       "200 36 37 . 37 / 200 37 . 37 . / 200 36 37 . 37 / 200 37 . 37 ."},
      {{"Gip", "", "", ""},
       "200 100 100 100 100 / 200 . . . . / 200 . . . . / 200 . . . . / "
       "200 . . . . / 200 . . . . / 200 . . . . / 200 . . . ."},
      // nothing to draw
      {{"Xyz", "", "", ""},
       ". . . . . / . . . . . / . . . . . / . . . . . / . . . . . / . . . . . / . . . . . / . . . . ."},
      {{"Sa", "Si", "gr", "gr"},  // 1121 has no grid
       ". . . . . / . . . . . / . . . . . / . . . . . / . . . . . / . . . . . / . . . . . / . . . . ."},
  };
  // Each failure prints the four codes, so a mismatch can be traced to its row among the many
  // cases.
  for (const GridCase& c : cases) {
    EXPECT_EQ(written(signatureGridOf(c.components)), c.grid)
        << c.components.ha1 << "," << c.components.ha2 << "," << c.components.na1 << ","
        << c.components.na2;
  }
}

// Matching is exact: the negative cases show that a different case ("KO", "a"), a trailing blank
// ("Sst "), the empty string and plain soil codes such as "Sa" all miss.
TEST(SignatureGrids, SpecialGridsAreChosenByHa1Alone) {
  for (const char* code : {"A", "A?", "Bw", "Mu", "Hl", "KVE", "Lb", "Br", "Gc", "Sc", "Uc", "Tc",
                           "Kc", "Ko", "FOS", "Hu", "H", "Or", "Ho", "F", "Sst", "Sstf", "Sstm",
                           "Sstg", "Sstk", "Tst", "Tmst", "Kmst", "Mst", "Kst", "Kk", "Kme", "Tme",
                           "Me", "Dol", "Rw", "Hst", "Sch", "Tsch", "Ust", "Scht", "Qut", "Z", "Gip"})
    EXPECT_TRUE(hasSpecialGrid(code)) << code;
  for (const char* code : {"", "Sa", "Gr", "Co", "a", "Sst ", "KO"})
    EXPECT_FALSE(hasSpecialGrid(code)) << code;
}

// Rows 0 to 7 map to themselves, and from row 8 on the mapping cycles through grid rows 2 to 7
// with period six: 8→2, 13→7, 14→2, and 20→2 because 20−8=12. Grid rows 0 and 1 therefore appear
// only once.
TEST(SignatureGrids, RowsBelowTheSecondRepeatR1ToR6) {
  const std::pair<int, int> rows[] = {{0, 0}, {1, 1}, {2, 2}, {7, 7}, {8, 2}, {13, 7}, {14, 2}, {20, 2}};
  for (const auto& [rowNumber, gridRow] : rows) EXPECT_EQ(gridRowAt(rowNumber), gridRow) << rowNumber;
}

}  // namespace
}  // namespace velda
