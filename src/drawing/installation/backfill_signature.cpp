/*
 * Draws the fill signature of a backfill material code. The code picks one pattern: grains or
 * gravel on a scattered millimetre grid, line or cross hatches, stroke rows or groups, or solid
 * boxes. Every line and circle goes through a ClippedDrawing, so it is cut to the active boxes of
 * the clip box table. fillBackfillRegions works out one grid over all regions and then draws it
 * once per batch of regions. The scatter is seeded from the code and the grid's left and top, so
 * every batch repeats the same offsets.
 */
#include "drawing/installation/backfill_signature.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/installation/backfill_scatter.h"
#include "drawing/installation/installation_values.h"
#include "drawing/profile/clipped_drawing.h"

namespace velda {
namespace {

constexpr auto C = LineType::Continuous;
constexpr int kGrainSteps = 500;   // offsets up to 0.25 mm
constexpr int kStrokeSteps = 300;  // offsets up to 0.15 mm
constexpr double kHatchSpacing = 2.31;

struct GrainSignature {
  std::string_view code;
  double radius;
  double spacing;
};
// Radius and grid spacing per grain code, both in millimetres; code "5", for example, draws
// circles of radius 0.35 mm on cells 1.5 mm apart.
constexpr std::array<GrainSignature, 8> kGrains{{
    {"2", 0.05, 1.0},
    {"4", 0.05, 1.0},
    {"10", 0.05, 1.0},
    {"3", 0.2, 1.0},
    {"7", 0.2, 1.0},
    {"11", 0.2, 1.0},
    {"5", 0.35, 1.5},
    {"8", 0.35, 1.5},
}};
// Checked before the table in grainOf.
constexpr GrainSignature kCoarseGrain{"9", 0.5, 1.75};
constexpr double kGravelSpacing = 1.5;  // codes "6" and "66"

const GrainSignature* grainOf(std::string_view code) {
  if (code == kCoarseGrain.code) return &kCoarseGrain;
  for (const GrainSignature& grain : kGrains)
    if (grain.code == code) return &grain;
  return nullptr;
}

bool isCrossHatch(std::string_view code) {
  return code == "1" || code == "62" || code == "67" || code == "69";
}

// Also right for negative differences: (-3) % 2 is -1, not 0, so odd stays odd on either side of
// zero.
bool sameParity(long a, long b) { return ((a - b) % 2) == 0; }

// One element per whole millimetre of the grid, its centre moved by the
// spacing and the scatter: (left + (K + dx - left) s, top + (N + dy - top) s).
template <typename Element>
void forEachGridCell(const FillGrid& grid, double spacing, BackfillScatter& scatter,
                     Element element) {
  // Walks column by column, left to right, and top to bottom within each column, both ends
  // included. Each cell takes one x offset and then one y offset from the scatter, so changing the
  // loop order or the number of draws changes every later offset.
  for (double k = grid.left; k <= grid.right; k += 1.0) {
    for (double n = grid.top; n >= grid.bottom; n -= 1.0) {
      const double dx = scatter.nextX();
      const double dy = scatter.nextY();
      // Example: left 10, spacing 1.5, k = 12, dx = 0.1 gives x = 10 + (12 + 0.1 - 10) * 1.5 =
      // 13.15. The whole-millimetre k and n are passed as well, for the parity patterns.
      element(static_cast<long>(k), static_cast<long>(n),
              grid.left + (k + dx - grid.left) * spacing, grid.top + (n + dy - grid.top) * spacing);
    }
  }
}

void triangle(ClippedDrawing& clipped, DrawingPoint a, DrawingPoint b, DrawingPoint c) {
  clipped.line(kBackfillFillLayer, C, a, b);
  clipped.line(kBackfillFillLayer, C, b, c);
  clipped.line(kBackfillFillLayer, C, c, a);
}

void drawGravel(ClippedDrawing& clipped, const FillGrid& grid, std::string_view code) {
  BackfillScatter scatter(code, grid.left, grid.top, kStrokeSteps);
  // "6" is the rounded gravel; "66" takes the dot and triangle branch below.
  const bool rounded = code == "6";
  forEachGridCell(grid, kGravelSpacing, scatter, [&](long k, long n, double x, double y) {
    if (rounded) {
      // A checkerboard of cells: where k and n have the same parity, two parallel rising strokes
      // 0.4 mm apart; on the other cells, a circle of radius 0.4.
      if (sameParity(k, n)) {
        clipped.line(kBackfillFillLayer, C, {x - 0.5, y}, {x + 0.1, y + 0.6});
        clipped.line(kBackfillFillLayer, C, {x - 0.1, y}, {x + 0.5, y + 0.6});
      } else {
        clipped.circle(kBackfillFillLayer, {x, y}, 0.4);
      }
      return;
    }
    // Odd cells get a small dot. Even cells get a triangle pointing left when k is even and
    // pointing up when k is odd.
    if (!sameParity(k, n)) {
      clipped.circle(kBackfillFillLayer, {x, y}, 0.05);
    } else if (k % 2 == 0) {
      triangle(clipped, {x - 0.5, y}, {x + 0.25, y + 0.43}, {x + 0.25, y - 0.43});
    } else {
      triangle(clipped, {x - 0.43, y - 0.25}, {x, y + 0.5}, {x + 0.43, y - 0.25});
    }
  });
}

// Two families of 45-degree lines, each rising or falling by the grid width across it, 2.31 mm
// apart vertically. Each family starts and ends far enough out that lines whose left end lies
// outside the grid still cross the grid.
void drawCrossHatch(ClippedDrawing& clipped, const FillGrid& g) {
  const double width = g.right - g.left;
  for (double y = g.top; y > g.bottom - width; y -= kHatchSpacing)
    clipped.line(kBackfillFillLayer, C, {g.left, y}, {g.right, y + width});
  for (double y = g.top + width; y > g.bottom; y -= kHatchSpacing)
    clipped.line(kBackfillFillLayer, C, {g.left, y}, {g.right, y - width});
}

void drawLineHatch(ClippedDrawing& clipped, const FillGrid& g, bool crossed) {
  for (double y = g.top; y >= g.bottom; y -= 1.0)
    clipped.line(kBackfillFillLayer, C, {g.left, y}, {g.right, y});
  if (!crossed) return;
  for (double x = g.left; x <= g.right; x += 1.0)
    clipped.line(kBackfillFillLayer, C, {x, g.top}, {x, g.bottom});
}

// Short strokes on every second row, 45 degrees.
void drawStrokeRows(ClippedDrawing& clipped, const FillGrid& g) {
  // Rows are 0.707 mm apart, but only even rows are drawn, so drawn rows are 1.414 mm apart. Rows
  // continue to 2 mm below the bottom so that the 0.9 mm rising strokes reach the lower edge.
  for (int r = 1;; ++r) {
    const double y = g.top - 0.707 * (r - 1);
    if (!(y > g.bottom - 2.0)) break;
    if (r % 2 != 0) continue;
    for (double x = g.left - 0.707; x < g.right; x += 1.414)
      clipped.line(kBackfillFillLayer, C, {x, y}, {x + 0.9, y + 0.9});
  }
}

// Rows of four-stroke groups, alternately falling and rising.
void drawStrokeGroups(ClippedDrawing& clipped, const FillGrid& g) {
  struct Stroke {
    double x1, y1, x2, y2;
  };
  // Stroke ends relative to a group's origin; each group spans 2.13 mm across.
  constexpr std::array<Stroke, 4> kFalling{{{0, 0, 1.07, -1.07},
                                            {0.36, 0.36, 1.43, -0.71},
                                            {0.71, 0.71, 1.77, -0.36},
                                            {1.07, 1.07, 2.13, 0}}};
  constexpr std::array<Stroke, 4> kRising{{{0, 0, 1.07, 1.07},
                                           {0.36, -0.36, 1.43, 0.72},
                                           {0.72, -0.72, 1.77, 0.36},
                                           {1.07, -1.07, 2.13, 0}}};
  // Rows are 1.07 mm apart and groups repeat every 2.14 mm. Even rows use rising strokes and start
  // 1.07 mm further left, half a group, so the rows interlock.
  for (int r = 1;; ++r) {
    const double y = g.top - 1.07 * (r - 1);
    if (!(y > g.bottom - 2.0)) break;
    const bool odd = r % 2 != 0;
    const auto& strokes = odd ? kFalling : kRising;
    for (double x = odd ? g.left : g.left - 1.07; x < g.right; x += 2.14) {
      for (const Stroke& s : strokes)
        clipped.line(kBackfillFillLayer, C, {x + s.x1, y + s.y1}, {x + s.x2, y + s.y2});
    }
  }
}

}  // namespace

// No regions gives the all-zero grid. The first box seeds the extremes so that min and max do not
// start from zero.
FillGrid fillGridOf(std::span<const ClipBox> regions) {
  if (regions.empty()) return {};
  FillGrid grid{regions[0].xmin, regions[0].xmax, regions[0].ymax, regions[0].ymin};
  for (const ClipBox& box : regions) {
    grid.left = std::min(grid.left, box.xmin);
    grid.right = std::max(grid.right, box.xmax);
    grid.top = std::max(grid.top, box.ymax);
    grid.bottom = std::min(grid.bottom, box.ymin);
  }
  // Each bound is rounded on its own, so the grid may reach up to half a millimetre short of or
  // beyond the regions; clipping trims what lies outside.
  return {nearestHalfEven(grid.left), nearestHalfEven(grid.right), nearestHalfEven(grid.top),
          nearestHalfEven(grid.bottom)};
}

bool hasBackfillSignature(std::string_view code) {
  return grainOf(code) || code == "6" || code == "66" || code == "14" || code == "15" ||
         isCrossHatch(code) || code == "20" || code == "68" || code == "72";
}

void drawBackfillSignature(DrawingCanvas& canvas, const ClipBoxTable& boxes, std::string_view code,
                           const FillGrid& grid) {
  ClippedDrawing clipped(canvas, boxes);
  // Every grain code shares one pattern and differs only in radius and spacing; the scatter is
  // built per call with the grain step count.
  if (const GrainSignature* grain = grainOf(code)) {
    BackfillScatter scatter(code, grid.left, grid.top, kGrainSteps);
    forEachGridCell(grid, grain->spacing, scatter, [&](long, long, double x, double y) {
      clipped.circle(kBackfillFillLayer, {x, y}, grain->radius);
    });
  } else if (code == "6" || code == "66") {
    drawGravel(clipped, grid, code);
  } else if (code == "14" || code == "15") {
    drawLineHatch(clipped, grid, code == "15");
  } else if (isCrossHatch(code)) {
    drawCrossHatch(clipped, grid);
  } else if (code == "20") {
    drawStrokeRows(clipped, grid);
  } else if (code == "68") {
    drawStrokeGroups(clipped, grid);
  } else if (code == "72") {
    // Solid fill bypasses the clipping and fills each active box directly as a rectangle.
    for (const ClipBox& box : boxes.activeBoxes())
      canvas.dxf_rechteck_voll(kBackfillFillLayer, 7, box.xmin, box.ymin, box.xmax, box.ymax);
  }
}

void fillBackfillRegions(DrawingCanvas& canvas, std::span<const ClipBox> regions,
                         std::string_view code) {
  // Codes without a signature draw nothing, not even a clip table.
  if (regions.empty() || !hasBackfillSignature(code)) return;
  const FillGrid grid = fillGridOf(regions);
  // Regions are split into batches of at most the table capacity: with capacity c and 2c + 1
  // regions, three passes, the last with one box.
  for (std::size_t first = 0; first < regions.size(); first += ClipBoxTable::kCapacity) {
    const std::size_t count =
        std::min<std::size_t>(ClipBoxTable::kCapacity, regions.size() - first);
    ClipBoxTable boxes;
    for (std::size_t i = 0; i < count; ++i) {
      const ClipBox& r = regions[first + i];
      // Table slots are numbered from 1.
      boxes.setBox(static_cast<int>(i) + 1, r.xmin, r.ymin, r.xmax, r.ymax);
    }
    boxes.setActiveCount(static_cast<int>(count));
    // The full grid is passed on every pass; only the boxes the drawing is cut to change.
    drawBackfillSignature(canvas, boxes, code, grid);
  }
}

}  // namespace velda
