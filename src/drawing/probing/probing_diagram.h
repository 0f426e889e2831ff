#pragma once
// The probing diagram: the depth axis with relative and absolute heights,
// and the bars of the blows per 10 cm with their outline and grid. The blow
// axis runs from x = 30 (no blows) to the right at 1 mm per blow.
#include <cstddef>
#include <optional>
#include <vector>

#include "base/outcome.h"
#include "drawing/drawing_canvas.h"
#include "store/probing_file.h"

namespace velda {

inline constexpr double kProbingAdriaticOffset = 156.68;

struct ProbingAxisSettings {
  double endDepth = 0.0;              // metres: the depth of the grid's last row
  int scaleDenominator = 100;
  std::optional<double> groundLevel;  // "GOK [mTN]"; nullopt: no absolute heights
  bool adriatic = false;              // "müA": heights above the Adriatic
};

// Layer "AUFSCHLUSS": the three vertical lines, the bottom line, a tick with
// relative and absolute height per whole metre and a tick per 10 cm.
void drawProbingDepthAxis(DrawingCanvas& canvas, const ProbingAxisSettings& settings);

// Layer "RAMMDIAGRAMM": one bar per step from rows[firstRow] to the last row
// (the plotted values already computed), the outline of the bars (red lines
// on a PDF page), the grid lines of 10 to 100 blows and the whole metres.
// A step whose depth or plotted value is no number is left out; the failure
// names those depths.
Status drawProbingDiagram(DrawingCanvas& canvas, const std::vector<ProbingRow>& rows,
                          std::size_t firstRow, int scaleDenominator, bool pdfMode);

}  // namespace velda
