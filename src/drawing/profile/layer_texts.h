#pragma once
// The texts and lines right of the signature column: the depth labels at
// every layer bottom (below ground and absolute height), the boundary line
// that leads from the layer bottom to where its description text ends, the
// description lines, and the column lines down to the end depth.
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/profile/depth_labels.h"
#include "drawing/profile/layer_row.h"

namespace velda {

// Where the description column ends: 155 mm on the portrait sheets, 240 mm
// on the landscape ones; the boundary line bends back 2 mm before it.
struct LayerTextColumns {
  double descriptionRight = 155.0;
};

LayerTextColumns layerTextColumnsOf(const DrawingState& state);

// "0.00" and the ground level height above the first layer.
void drawHeadingDepths(DrawingCanvas& canvas, const SiteHeights& heights);

// From the layer bottom at the signature column out to the description,
// moved down by the layer's text shift in between.
void drawBoundaryLine(DrawingCanvas& canvas, const LayerRow& layer,
                      const LayerTextColumns& columns);

// The description lines 2.2 mm apart below the layer top, moved down by the
// shift of the boundary above (shiftAbove, mm). The first layer's lines
// hang from ground level.
void drawDescription(DrawingCanvas& canvas, const LayerRow& layer, double shiftAbove,
                     const LayerTextColumns& columns);

// The depth of the layer bottom and its absolute height, on the boundary line.
void drawDepthLabels(DrawingCanvas& canvas, const LayerRow& layer, const SiteHeights& heights);

// The vertical lines between the columns from ground level down to endY.
void drawColumnLines(DrawingCanvas& canvas, const LayerTextColumns& columns, double endY);

}  // namespace velda
