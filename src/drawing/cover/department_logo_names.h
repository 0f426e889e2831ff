#pragma once
// The two name texts of the department's logo on the cover sheet, the short
// name in the logo's box and the long name beside it. They are written in
// the blue of the logo's emblem; every other text of a drawing is black.
#include "drawing/drawing_canvas.h"

namespace velda {

// The DXF colour of the names: blue.
inline constexpr int kDepartmentNameColour = 5;

// "ZK 41" and "ORVENDAL" on layer "DECKBLATT", placed from the logo's anchor
// (x, y), its upper left corner.
void drawDepartmentLogoNames(DrawingCanvas& canvas, double x, double y);

}  // namespace velda
