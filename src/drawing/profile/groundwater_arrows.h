#pragma once
// The arrows between the events of a groundwater record: from the level
// where water was met to the level it rose or fell to, and on to the rest
// level in the installation, drawn beside the triangles of the record.
#include <vector>

#include "drawing/drawing_canvas.h"
#include "drawing/profile/groundwater_events.h"

namespace velda {

void drawGroundwaterArrows(DrawingCanvas& canvas, const std::vector<GroundwaterEvent>& events);

}  // namespace velda
