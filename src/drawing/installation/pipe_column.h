#pragma once
// The pipe column (`zeichne_rohrkolonne`): the pipe bodies of every
// installed string with their filter sections in the borehole, and beside
// them the table that labels every partial pipe, one column per string.
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/installation/installation_list.h"

namespace velda {

// Left edge and column width of the pipe column table.
struct PipeTable {
  double left = 0.0;
  double columnWidth = 0.0;
  double columnLeft(int position) const { return left + (position - 1) * columnWidth; }
};

// Starts 4n + 115 mm right of the offset and ends at 186 mm (portrait) or
// 271 mm (landscape); a column is at most 40 mm wide.
PipeTable pipeTableOf(int count, const DrawingState& state);

// The label of a pipe material; empty for codes without one. Aluminium and
// ABS are named only on pipes without a filter section.
std::string_view materialName(std::string_view code, bool filterSection);

void drawPipeColumn(DrawingCanvas& canvas, const InstallationList& list, const DrawingState& state,
                    double groundLevelShown);

}  // namespace velda
