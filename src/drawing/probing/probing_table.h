#pragma once
// The probing table (layer "RAMMTABELLE"): the blow counts with one line per
// metre and one column per 10 cm; a count at a whole metre stands in column
// "0" of that metre's line.
#include <vector>

#include "base/outcome.h"
#include "drawing/drawing_canvas.h"
#include "store/probing_file.h"

namespace velda {

// rows[0] is the header row. The rotated side heading sits 3 mm further
// left on a PDF page. A count that is no whole number is left out; the
// failure names the depths of those steps.
Status drawProbingTable(DrawingCanvas& canvas, const std::vector<ProbingRow>& rows,
                        bool pdfMode);

}  // namespace velda
