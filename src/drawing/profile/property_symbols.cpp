/*
 * Maps a layer's consistency or state code to a symbol number through two lookup tables, then
 * draws that symbol down the layer's column box. Both tables use one numbering, so the state codes
 * "zl" to "zl4" share symbols 10 to 12 with "vw1" to "vw3": crossed diagonals at 4, 2 and 1 mm
 * spacing. Dots, dashes and straight lines go straight onto the canvas, while the diagonals are
 * drawn through clip box 1, which they set themselves.
 */
#include "drawing/profile/property_symbols.h"

#include <array>
#include <cmath>

#include "drawing/profile/clipped_drawing.h"

namespace velda {
namespace {

struct SymbolCodes {
  int symbol;
  std::array<std::string_view, 6> codes;  // empty entries unused
};

constexpr std::array<SymbolCodes, 7> kConsistency{{
    {1, {"ld1", "ld12", "ld13"}},
    {2, {"ld2", "ld23"}},
    {3, {"ld3"}},
    {4, {"ld33"}},
    {10, {"vw1"}},
    {11, {"vw2"}},
    {12, {"vw3"}},
}};

constexpr std::array<SymbolCodes, 8> kState{{
    {5, {"br", "br1", "br2", "br3"}},
    {6, {"wh", "wh1", "wh2", "wh3", "whstf", "stfwh"}},
    {7, {"stf", "stf1", "stf2", "stf3", "stfh", "sthf"}},
    {8, {"sth"}},
    {9, {"fe", "fe1", "fe2", "fe3"}},
    {10, {"zl", "zl1", "zl2"}},
    {11, {"zl3", "zl34"}},
    {12, {"zl4"}},
}};

template <std::size_t N>
int symbolOf(const std::array<SymbolCodes, N>& table, std::string_view code) {
  // This check has to come first because the unused slots of each codes array are empty. Without
  // it, an empty code would match the first entry that has a free slot and return symbol 1, or 5
  // in the state table.
  if (code.empty()) return 0;
  for (const SymbolCodes& entry : table)
    for (std::string_view known : entry.codes)
      if (known == code) return entry.symbol;
  return 0;
}

constexpr std::string_view kDotLayer = "SIG_L_V";
constexpr std::string_view kLineLayer = "SIG_K_Z";
constexpr double kDotRadius = 0.1;

// The repeating figures walk down the box; a box without finite ends has
// no length to walk.
bool finite(const ColumnBox& box) { return std::isfinite(box.top) && std::isfinite(box.bottom); }

// Dots at every whole millimetre, from 1 mm below the rounded top to 1 mm
// above the rounded bottom, so they keep clear of the layer boundaries.
// Rounding takes halves to the even number.
void drawDotColumn(DrawingCanvas& canvas, const ColumnBox& box, double x) {
  if (!finite(box)) return;
  // Example: a top of -3.4 and a bottom of -10.6 round to -3 and -11, which gives seven dots from
  // y -4 down to -10. When the rounded ends lie less than 2 mm apart, no dot is drawn.
  const double last = std::nearbyint(box.bottom) + 1.0;
  for (double y = std::nearbyint(box.top) - 1.0; y >= last; y -= 1.0)
    canvas.dxf_kreis(kDotLayer, x, y, kDotRadius);
}

void drawVertical(DrawingCanvas& canvas, std::string_view layer, const ColumnBox& box, double x) {
  canvas.dxf_linie(layer, LineType::Continuous, x, box.top, x, box.bottom);
}

// A dash of 1 mm ending at every even millimetre.
void drawDashes(DrawingCanvas& canvas, const ColumnBox& box, double x) {
  if (!finite(box)) return;
  const double last = std::nearbyint(box.bottom) + 1.0;
  // Unlike the dots, this starts at the rounded top itself. A top of -3.4 and a bottom of -10.6
  // give dashes ending at -4, -6, -8 and -10.
  for (double y = std::nearbyint(box.top); y >= last; y -= 1.0) {
    // fmod of a negative even height is -0.0, which compares equal to 0.0, so heights below zero
    // work too.
    if (std::fmod(y, 2.0) != 0.0) continue;
    canvas.dxf_linie(kLineLayer, LineType::Continuous, x, y - 1.0, x, y);
  }
}

// Crossed diagonals 4 mm high, repeated every `step` mm and cut at the box.
void drawDiagonals(DrawingCanvas& canvas, ClipBoxTable& clipBoxes, const ColumnBox& box,
                   double step) {
  // The clip box is set before the finite check, so even an unbounded box leaves clip box 1
  // holding it and active.
  clipBoxes.setBox(1, box.x1, box.top, box.x2, box.bottom);
  clipBoxes.setActiveCount(1);
  if (!finite(box)) return;
  ClippedDrawing clipped(canvas, clipBoxes);
  // The pattern starts 4 mm above the top and relies on the clip box to cut what lies outside.
  // Example: a top of 0, a bottom of -10 and a step of 4 draw crosses from 4, 0, -4 and -8.
  for (double d = box.top + 4.0; d > box.bottom; d -= step) {
    clipped.line(kDotLayer, LineType::Continuous, {box.x1, d}, {box.x2, d - 4.0});
    clipped.line(kDotLayer, LineType::Continuous, {box.x1, d - 4.0}, {box.x2, d});
  }
}

}  // namespace

int consistencySymbolOf(std::string_view code) { return symbolOf(kConsistency, code); }

int stateSymbolOf(std::string_view code) { return symbolOf(kState, code); }

void drawPropertySymbol(DrawingCanvas& canvas, ClipBoxTable& clipBoxes, int symbol,
                        const ColumnBox& box) {
  // Offsets are taken from the box's left edge, and the paired columns sit symmetrically around
  // the 2 mm centre.
  const double x1 = box.x1;
  const double centre = x1 + 2.0;
  switch (symbol) {
    case 1:
      drawDotColumn(canvas, box, centre);
      return;
    case 2:
      drawDotColumn(canvas, box, x1 + 1.5);
      drawDotColumn(canvas, box, x1 + 2.5);
      return;
    case 3:
      drawVertical(canvas, kDotLayer, box, x1 + 1.5);
      drawDotColumn(canvas, box, x1 + 2.5);
      return;
    case 4:
      drawDotColumn(canvas, box, x1 + 1.3);
      drawDotColumn(canvas, box, x1 + 2.7);
      drawVertical(canvas, kDotLayer, box, centre);
      return;
    case 5:
      drawWaveLine(canvas, clipBoxes, box, x1 + 1.5);
      drawWaveLine(canvas, clipBoxes, box, x1 + 2.5);
      return;
    case 6:
      drawWaveLine(canvas, clipBoxes, box, centre);
      return;
    case 7:
      drawDashes(canvas, box, centre);
      return;
    case 8:
      drawVertical(canvas, kLineLayer, box, centre);
      return;
    case 9:
      drawVertical(canvas, kLineLayer, box, x1 + 1.6);
      drawVertical(canvas, kLineLayer, box, x1 + 2.4);
      return;
    case 10:
      drawDiagonals(canvas, clipBoxes, box, 4.0);
      return;
    case 11:
      drawDiagonals(canvas, clipBoxes, box, 2.0);
      return;
    case 12:
      drawDiagonals(canvas, clipBoxes, box, 1.0);
      return;
    // Symbol 0, which both lookups return for an empty or unknown code, draws nothing.
    default:
      return;
  }
}

}  // namespace velda
