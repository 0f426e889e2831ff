/*
 * Builds a layer's signature grid. Each grid is written as text and parsed at compile time into a
 * Pattern of cells: empty, a fixed element code, a placeholder for one of the four components, or
 * the letter. signatureGridOf tries the letter codes, then the special grids chosen by HA1, then
 * the ordinary grids matched against the class code from signatureCodeOf. resolve fills the
 * placeholders with that code's elements. gridRowAt maps the drawing's running row number onto the
 * grid's rows, repeating all but the first two.
 */
#include "drawing/profile/signature_grids.h"

#include <algorithm>
#include <cstdint>

namespace velda {
namespace {

// ---- the grids as the tables write them ----
//
// Rows are separated by "/", cells by blanks. A cell is "." (empty), an
// element code, A, B, C or D (the element of HA1, HA2, NA1 or NA2) or K (the
// letter element of a fill or rock code). A grid written with two rows
// repeats them: R1, R3 and R5 as the top row, R2, R4 and R6 as the second.

enum class CellKind : std::uint8_t { Empty, Element, Ha1, Ha2, Na1, Na2, Letter };

// element is read only for CellKind::Element.
struct Cell {
  CellKind kind = CellKind::Empty;
  int element = 0;
};

using Pattern = std::array<Cell, kSignatureRows * kSignatureColumns>;

// A throw during constant evaluation fails the build, so a mistyped table cannot compile. A code
// above 98 such as 214 is later drawn as 200 plus 14.
constexpr Cell parseCell(std::string_view token) {
  if (token == ".") return {};
  if (token == "A") return {CellKind::Ha1, 0};
  if (token == "B") return {CellKind::Ha2, 0};
  if (token == "C") return {CellKind::Na1, 0};
  if (token == "D") return {CellKind::Na2, 0};
  if (token == "K") return {CellKind::Letter, 0};
  int element = 0;
  for (const char digit : token) {
    if (digit < '0' || digit > '9') throw "a grid cell is no element code";
    element = element * 10 + (digit - '0');
  }
  // Rejects 0, which the grids write as ".", and any value beyond 599.
  if (element == 0 || element > 599) throw "a grid cell is no element code";
  return {CellKind::Element, element};
}

// Evaluated by the compiler for every table below: a grid with a row of
// other than five cells, or other than two or eight rows, does not build.
constexpr Pattern parsePattern(std::string_view text) {
  Pattern cells{};
  int row = 0;
  int column = 0;
  std::size_t at = 0;
  // Tokens are split on one or more blanks. "/" closes a row and must follow exactly five cells.
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ') ++end;
    const std::string_view token = text.substr(at, end - at);
    at = end;
    if (token == "/") {
      if (column != kSignatureColumns) throw "a grid row needs five cells";
      ++row;
      column = 0;
      continue;
    }
    // A sixth cell in a row, or a ninth row, stops the parse.
    if (row >= kSignatureRows || column >= kSignatureColumns) throw "a grid has eight rows of five cells";
    cells[static_cast<std::size_t>(row * kSignatureColumns + column)] = parseCell(token);
    ++column;
  }
  // The last row has no "/" after it, so its length is checked here; an empty text also fails
  // here.
  if (column != kSignatureColumns) throw "a grid row needs five cells";
  // With two rows written, rows 2, 4 and 6 copy row 0 and rows 3, 5 and 7 copy row 1. E.g. "Br"
  // gives 220 . 20 . 20 on rows 0, 2, 4 and 6.
  if (row == 1) {
    for (int repeated = 2; repeated < kSignatureRows; ++repeated) {
      for (int c = 0; c < kSignatureColumns; ++c)
        cells[static_cast<std::size_t>(repeated * kSignatureColumns + c)] =
            cells[static_cast<std::size_t>((repeated % 2) * kSignatureColumns + c)];
    }
  } else if (row != kSignatureRows - 1) {
    // One row, or three to seven rows, is rejected.
    throw "a grid has two or eight rows";
  }
  return cells;
}

// ---- special grids, chosen by HA1 ----

// Fill and similar layers show their short name as a letter element, three times.
constexpr Pattern kLetterGrid = parsePattern(
    ". K . . . / . . . . . / . . . . . / . . K . . / . . . . . / . . . . . / . K . . . / . . . . .");

// A fill-like HA1 code and the letter element its K cells show, matched exactly, including case.
struct LetterCode {
  std::string_view ha1;
  int element;
};
constexpr LetterCode kLetterCodes[] = {
    {"A", 1}, {"A?", 2}, {"Bw", 3}, {"Mu", 4}, {"Hl", 5}, {"KVE", 6}, {"Lb", 38},
};

// Up to five HA1 codes share one pattern; unused slots hold empty string views.
struct SpecialGrid {
  std::array<std::string_view, 5> ha1Codes;
  Pattern pattern;
};

// A hatch element reaches far beyond its cell, so "Kc" places 500 only in its top row. "Z" and
// "Gip" place 200 in column 0 of each row. "Ko" puts 34, black to the layer bottom and 10 mm wide,
// in the top-left cell only.
constexpr SpecialGrid kSpecialGrids[] = {
    {{"Br"}, parsePattern("220 . 20 . 20 / 200 20 . 20 .")},
    {{"Gc"}, parsePattern("211 . 11 . 11 / 200 11 . 11 .")},
    {{"Sc"}, parsePattern("14 100 114 100 114 / . 14 . 14 . / 14 . 14 . 14 / . 14 . 14 . / "
                          "14 . 14 . 14 / . 14 . 14 . / 14 . 14 . 14 / . 14 . 14 .")},
    {{"Uc"}, parsePattern("15 100 115 100 115 / . 15 . 15 . / 15 . 15 . 15 / . 15 . 15 . / "
                          "15 . 15 . 15 / . 15 . 15 . / 15 . 15 . 15 / . 15 . 15 .")},
    {{"Tc"}, parsePattern("16 100 116 100 116 / . 16 . 16 . / 16 . 16 . 16 / . 16 . 16 . / "
                          "16 . 16 . 16 / . 16 . 16 . / 16 . 16 . 16 / . 16 . 16 .")},
    {{"Kc"}, parsePattern("500 500 500 500 500 / . . . . . / . . . . . / . . . . . / "
                          ". . . . . / . . . . . / . . . . . / . . . . .")},
    {{"Ko"}, parsePattern("34 . . . . / . . . . . / . . . . . / . . . . . / "
                          ". . . . . / . . . . . / . . . . . / . . . . .")},
    {{"FOS"}, parsePattern(". 19 . . . / . . . . . / . . 19 . . / . . . . . / "
                           "19 . . . . / . . . . . / . . . . . / . . . . .")},
    {{"Hu", "H", "Or", "Ho"}, parsePattern(". 7 . . . / . . . 7 . / . . . . . / . 7 . . . / "
                                           ". . . . . / . . . . . / . . . 7 . / . . . . .")},
    {{"F"}, parsePattern(". 18 . . . / . . . 18 . / . . . . . / . 18 . . . / "
                         ". . . . . / . . . . . / . . . 18 . / . . . . .")},
    {{"Sst", "Sstf", "Sstm", "Sstg", "Sstk"}, parsePattern("214 . 14 . 14 / 200 14 . 14 .")},
    {{"Tst", "Scht"}, parsePattern("216 . 16 . 16 / 200 16 . 16 .")},
    {{"Tmst", "Kmst", "Mst"}, parsePattern("231 25 31 25 31 / 225 31 25 31 25")},
    {{"Kst", "Kk"}, parsePattern("222 . 22 . 22 / 200 . 23 . 23")},
    {{"Kme", "Tme", "Me"}, parsePattern("231 . . 30 31 / 230 31 . . 30")},
    {{"Dol"}, parsePattern("232 33 32 33 32 / 233 32 33 32 33")},
    {{"Rw"}, parsePattern("26 . 26 . 26 / . 26 . 26 .")},
    {{"Hst"}, parsePattern("16 14 16 14 16 / 14 16 14 16 14")},
    {{"Sch", "Tsch"}, parsePattern("227 28 27 28 27 / 228 27 28 27 28")},
    {{"Ust"}, parsePattern("215 . 15 . 15 / 200 15 . 15 .")},
    {{"Qut"}, parsePattern("300 14 . 14 . / 14 . 14 . 14")},
    {{"Z"}, parsePattern("200 36 37 . 37 / 200 . 36 . 36 / 200 36 37 . 37 / 200 37 . 37 . / "
                         "200 36 37 . 37 / 200 37 . 37 . / 200 36 37 . 37 / 200 37 . 37 .")},
    {{"Gip"}, parsePattern("200 100 100 100 100 / 200 . . . . / 200 . . . . / 200 . . . . / "
                           "200 . . . . / 200 . . . . / 200 . . . . / 200 . . . .")},
};

// ---- ordinary grids, chosen by the component class code ----
// 9 completes a block symbol to its left; 11 is a gravel grain, 12 and 13
// the halves of one across a cell border.

struct OrdinaryGridText {
  // The class code after signatureCodeOf's merges; a merged-away code such as 2200 has no entry.
  int classCode;
  std::string_view pattern;
};

// All listed codes differ and are at least 1000, so class code 0 (HA1 without a class) matches
// none. E.g. HA1 "Gr" and NA1 "sa", with no HA2 or NA2, give d1 2, d3 2, code 2020: fixed gravel
// halves 12 13, and sand (element 14) in each C cell.
constexpr OrdinaryGridText kOrdinaryGridTexts[] = {
    {1000, "A A A A A / A A A A A / A A A A A / A A A A A / A A A A A / A A A A A / A A A A A / A A A A A"},
    {1020, "A A A C A / A C A A A / A A C A A / A A A A C / A A A C A / C A A A A / A A C A A / C A A A A"},
    {1021, "A A C D A / A C A A A / C A A D A / A A C A A / A A A C D / C A A A A / D A C A A / A A A A C"},
    {1022, "A A A A C / A C A D 9 / C A C A A / A C A A C / A A A D 9 / C A A A A / A C A C A / A A C A C"},
    {1030, "A A A C 9 / A A A A A / C 9 A A A / A A A A A / A A A A A / A A C 9 A / A A A A A / A A A A A"},
    {1031, "A A A C 9 / A A D A A / C 9 A A D / D A A A A / A D A A A / A A C 9 A / A A D A A / A A A D A"},
    {1100, "A B A B A / B A B B A / A B A A B / A B B A B / B A A B A / A B B A B / B A A B A / A B B A B"},
    {1120, "A B A B A / B A B C A / C B A A B / A C B A B / B A A B C / A B C A B / B C A B A / A B B A C"},
    {1130, "B A B A B / A B A C 9 / B A B B A / B A A B A / A B B A B / B A A C 9 / A B B A B / B A A B A"},
    {1200, "A 11 A 11 A / 11 A 12 13 A / A 11 A A 11 / 11 A 12 13 A / A 11 A A 11 / A 12 13 A 11 / 11 A A 11 A / A 12 13 A 11"},
    {1220, "A 11 A 11 A / 11 A 12 13 C / A 11 A C 11 / 11 A 12 13 A / A 11 C A 11 / A 12 13 A 11 / 11 C A 11 A / A 12 13 A 11"},
    {1230, "A 11 A C 9 / 11 A 12 13 A / A 11 A A 11 / 11 A 12 13 A / A 11 A C 9 / A 12 13 A 11 / 11 A A 11 A / A 12 13 A 11"},
    {1300, "B 9 A B 9 / . B 9 A A / A A A A A / A A B 9 A / B 9 A A A / A A A A A / A A A B 9 / A B 9 A A"},
    {1320, "B 9 A B 9 / C B 9 A A / A A A C A / A A B 9 A / B 9 A A C / A A A A A / A C A B 9 / A B 9 A A"},
    {2000, "12 13 12 13 . / 11 . 11 . 11 / . 12 13 12 13 / 11 . 12 13 . / 12 13 11 . 11 / . 12 13 12 13 / 11 . 11 . 11 / 12 13 . 11 ."},
    {2020, "12 13 12 13 C / 11 C 11 C 11 / C 12 13 12 13 / 11 C 12 13 C / 12 13 11 C 11 / C 12 13 12 13 / 11 C 11 C 11 / 12 13 C 11 C"},
    {2021, "12 13 D C A / A C A A C / 12 13 A C D / C 12 13 A C / A D 12 13 C / C 12 13 C A / 12 13 C D A / C 12 13 A C"},
    {2022, "12 13 12 13 C / 11 C 11 D 9 / C 12 13 11 C / 11 C 12 13 C / 12 13 11 D 9 / C 12 13 12 13 / 11 C 11 C 11 / 12 13 C 11 C"},
    {2030, "11 12 13 C 9 / . 11 . 12 13 / C 9 12 13 . / . 12 13 . 11 / 11 . 12 13 . / . 11 C 9 11 / 11 . . 11 . / . 12 13 12 13"},
    {2031, "11 12 13 C 9 / . 11 D 12 13 / C 9 12 13 D / D 12 13 . 11 / 11 D 12 13 . / . 11 C 9 11 / 11 . D 11 . / . 12 13 12 13"},
    {2100, "B 11 B 11 B / 11 B 12 13 B / B 11 B B 11 / 11 B 12 13 B / B 11 B B 11 / B 12 13 B 11 / 11 B B 11 B / B 12 13 B 11"},
    {2120, "B 11 B 11 B / 11 B 12 13 C / B 11 B C 11 / 11 B 12 13 B / B 11 C B 11 / B 12 13 B 11 / 11 C B 11 B / B 12 13 B 11"},
    {2130, "B 11 B C 9 / 11 B 12 13 B / B 11 B B 11 / 11 B 12 13 B / B 11 B C 9 / B 12 13 B 11 / 11 B B 11 B / B 12 13 B 11"},
    {2300, "B 9 11 B 9 / . B 9 . 11 / . 11 . . . / . . B 9 11 / B 9 12 13 . / . 11 . . . / 11 . . B 9 / . B 9 12 13"},
    {2320, "B 9 11 B 9 / C B 9 . 11 / . 11 . C . / . . B 9 11 / B 9 12 13 C / . 11 . . . / 11 C . B 9 / . B 9 12 13"},
    {3000, "A 9 . A 9 / . A 9 . . / . . . . . / . . A 9 . / A 9 . . . / . . . . . / . . . A 9 / . A 9 . ."},
    {3010, "A 9 11 A 9 / . A 9 . 11 / C . . . . / . . A 9 . / A 9 . 12 13 / . 11 . . . / . . . A 9 / . A 9 12 13"},
    {3011, "A 9 11 A 9 / . A 9 . D / 11 . . D . / . D A 9 . / A 9 . . 11 / . 11 . . . / D . . A 9 / . A 9 . 11"},
    {3031, "A 9 D C 9 / . A 9 . D / D . . . . / . . C 9 . / A 9 . D . / . D . . . / . . . A 9 / . C 9 D ."},
    {3040, "A 9 C A 9 / . A 9 . C / C . . . . / . . A 9 C / A 9 . C . / . C . . . / . . C A 9 / . A 9 . C"},
    {3041, "A 9 C A 9 / . A 9 . D / C . . D . / . D A 9 . / A 9 . . C / . C . . . / D . . A 9 / . A 9 . C"},
    {3100, "A 9 B A 9 / . A 9 B B / B B B B B / B B A 9 B / A 9 B B B / B B B B B / B B B A 9 / B A 9 B B"},
    {3110, "A 9 B A 9 / 11 A 9 B B / B B B 11 B / B B A 9 B / A 9 B B 11 / B B B B B / B 11 B A 9 / B A 9 B B"},
    {3140, "A 9 B A 9 / C A 9 B B / B B B C B / B B A 9 B / A 9 B B C / B B B B B / B C B A 9 / B A 9 B B"},
    {3200, "A 9 11 A 9 / . A 9 . 11 / . 11 . . . / . . A 9 11 / A 9 12 13 . / . 11 . . . / 11 . . A 9 / . A 9 12 13"},
    {3210, "A 9 11 A 9 / . A 9 . 11 / . 11 . . . / . . A 9 11 / A 9 12 13 . / . 11 . . . / 11 . . A 9 / . A 9 12 13"},
    {3240, "A 9 11 A 9 / C A 9 . 11 / . 11 . C . / . . A 9 11 / A 9 12 13 C / . 11 . . . / 11 C . A 9 / . A 9 12 13"},
    {3300, "A 9 . B 9 / . A 9 . . / . . . . . / . . B 9 . / A 9 . . . / . . . . . / . . . A 9 / . B 9 . ."},
    {3310, "A 9 11 B 9 / . A 9 . 11 / 11 . . . . / . . B 9 . / A 9 . 11 . / . 11 . . . / . . . A 9 / . B 9 11 ."},
    {3340, "A 9 C B 9 / . A 9 . C / C . . . . / . . B 9 . / A 9 . C . / . C . . . / . . . A 9 / . B 9 C ."},
};

struct OrdinaryGrid {
  int classCode = 0;
  Pattern pattern{};
};

// An immediately invoked constexpr lambda parses every text at compile time, so each one must pass
// parsePattern for the program to build.
constexpr auto kOrdinaryGrids = [] {
  std::array<OrdinaryGrid, std::size(kOrdinaryGridTexts)> grids{};
  for (std::size_t i = 0; i < grids.size(); ++i)
    grids[i] = {kOrdinaryGridTexts[i].classCode, parsePattern(kOrdinaryGridTexts[i].pattern)};
  return grids;
}();

// ---- filling in the components ----

SignatureGrid resolve(const Pattern& pattern, const std::array<int, 4>& elements, int letter) {
  SignatureGrid grid{};
  for (int row = 0; row < kSignatureRows; ++row) {
    for (int column = 0; column < kSignatureColumns; ++column) {
      const Cell& cell = pattern[static_cast<std::size_t>(row * kSignatureColumns + column)];
      int& element = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      // Placeholders A to D take elements[0] to elements[3]; a component code without an element
      // leaves 0 there, which draws nothing.
      switch (cell.kind) {
        case CellKind::Empty: element = 0; break;
        case CellKind::Element: element = cell.element; break;
        case CellKind::Ha1: element = elements[0]; break;
        case CellKind::Ha2: element = elements[1]; break;
        case CellKind::Na1: element = elements[2]; break;
        case CellKind::Na2: element = elements[3]; break;
        // Only the letter grid passes a nonzero letter; everywhere else a K cell would stay 0.
        case CellKind::Letter: element = letter; break;
      }
    }
  }
  return grid;
}

const LetterCode* letterCodeOf(std::string_view ha1) {
  for (const LetterCode& entry : kLetterCodes) {
    if (entry.ha1 == ha1) return &entry;
  }
  return nullptr;
}

const SpecialGrid* specialGridOf(std::string_view ha1) {
  // An empty HA1 would otherwise equal the unused empty slots of entries such as "Br" and take
  // their grid.
  if (ha1.empty()) return nullptr;
  for (const SpecialGrid& entry : kSpecialGrids) {
    if (std::find(entry.ha1Codes.begin(), entry.ha1Codes.end(), ha1) != entry.ha1Codes.end())
      return &entry;
  }
  return nullptr;
}

}  // namespace

// True for exactly the HA1 codes that signatureGridOf serves before it looks at the class code.
bool hasSpecialGrid(std::string_view ha1) {
  return letterCodeOf(ha1) != nullptr || specialGridOf(ha1) != nullptr;
}

SignatureGrid signatureGridOf(const LayerComponents& components) {
  const SignatureCode code = signatureCodeOf(components);
  // The order is letter codes, then special grids, then ordinary grids; the class code is computed
  // before HA1 is checked.
  if (const LetterCode* letter = letterCodeOf(components.ha1))
    return resolve(kLetterGrid, code.elements, letter->element);
  if (const SpecialGrid* special = specialGridOf(components.ha1))
    return resolve(special->pattern, code.elements, 0);
  // Ordinary grids are found only by the merged class code; the first equal code wins.
  for (const OrdinaryGrid& ordinary : kOrdinaryGrids) {
    if (ordinary.classCode == code.classCode) return resolve(ordinary.pattern, code.elements, 0);
  }
  // With no matching grid every cell is 0 and nothing is drawn.
  return {};
}

// Rows 0 and 1 map to themselves. From 2 on, rows cycle through 2..7: 7 gives 7, 8 gives 2, 13
// gives 7, 14 gives 2. A negative number gives 0.
int gridRowAt(int rowNumber) {
  if (rowNumber < 2) return rowNumber < 0 ? 0 : rowNumber;
  return 2 + (rowNumber - 2) % 6;
}

}  // namespace velda
