#pragma once
// The signature a backfill material is drawn with: grains on a jittered
// grid, gravel strokes, line and cross hatches, or a solid fill, all cut to
// the fill regions set in the clip box table.
#include <span>
#include <string_view>
#include <vector>

#include "drawing/drawing_canvas.h"
#include "drawing/profile/clip_boxes.h"

namespace velda {

inline constexpr std::string_view kBackfillFillLayer = "AUSBAU_VERFUELLUNG";

// The whole millimetres the signature covers: x from left to right, y from
// top down to bottom.
struct FillGrid {
  double left = 0.0;
  double right = 0.0;
  double top = 0.0;
  double bottom = 0.0;
};

// The smallest and largest x and y of the regions, each rounded to a whole
// millimetre (halves to even).
FillGrid fillGridOf(std::span<const ClipBox> regions);

// Whether a material code has a signature; other codes are not filled.
bool hasBackfillSignature(std::string_view materialCode);

// Draws the signature of `materialCode` over the grid, cut to the active boxes.
void drawBackfillSignature(DrawingCanvas& canvas, const ClipBoxTable& boxes,
                           std::string_view materialCode, const FillGrid& grid);

// The signature over any number of regions, in passes of as many regions
// as the clip box table holds; every pass lays the same grid with the same
// offsets, so the passes join up without a seam.
void fillBackfillRegions(DrawingCanvas& canvas, std::span<const ClipBox> regions,
                         std::string_view materialCode);

}  // namespace velda
