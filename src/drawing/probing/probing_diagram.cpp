/*
 * Draws the probing depth axis and the blow diagram through the canvas's DXF calls. Depths in
 * metres map to y = -metres * 1000 / scale and 10 cm steps to y = -steps * 100 / scale, both
 * downwards from 0. drawProbingDiagram first gathers the readable rows into steps. It then draws
 * one bar per step and joins consecutive steps of equal value into outline runs. After that come
 * the grid lines, and every left-out step goes into one failure message.
 */
#include "drawing/probing/probing_diagram.h"

#include <cmath>
#include <string>
#include <string_view>

#include "drawing/probing/probing_values.h"

namespace velda {
namespace {

constexpr std::string_view kAxisLayer = "AUFSCHLUSS";
constexpr std::string_view kDiagramLayer = "RAMMDIAGRAMM";
constexpr double kAxisTextHeight = 1.8;
constexpr double kZeroBlowsX = 30.0;
constexpr double kSheetRight = 185.0;
constexpr int kBarColour = 2;
constexpr int kOutlineColour = 1;

// Drawing y of a depth in metres: 2 m at 1:100 gives -20 mm.
double depthY(double metres, int scale) { return -metres * 1000.0 / scale; }
// Drawing y of a count of 10 cm steps: step 5 at 1:100 gives -5 mm.
double stepY(double step, int scale) { return -step * 100.0 / scale; }

// A 0.2 mm bar of the outline: filled in the DXF, its diagonal in red on a
// PDF page.
void outlineBar(DrawingCanvas& canvas, bool pdfMode, double x1, double y1, double x2,
                double y2) {
  if (pdfMode) {
    canvas.dxf_linie_rot(kDiagramLayer, LineType::Continuous, x1, y1, x2, y2);
  } else {
    canvas.dxf_rechteck_voll(kDiagramLayer, kOutlineColour, x1, y1, x2, y2);
  }
}

// A readable row: its index in rows, its depth in metres and its plotted value, which is the bar
// length in mm.
struct Step {
  std::size_t row = 0;
  double depth = 0.0;
  double value = 0.0;
};

}  // namespace

void drawProbingDepthAxis(DrawingCanvas& canvas, const ProbingAxisSettings& settings) {
  const int scale = settings.scaleDenominator;
  const double bottom = depthY(settings.endDepth, scale);
  for (const double x : {20.0, kZeroBlowsX, kSheetRight}) {
    canvas.dxf_linie(kAxisLayer, LineType::Continuous, x, 0, x, bottom);
  }
  canvas.dxf_linie(kAxisLayer, LineType::Continuous, 0, bottom, kSheetRight, bottom);

  // One tick per whole metre up to the rounded end depth: 3.6 m gives ticks at 1 to 4 m.
  const long metres = std::lround(settings.endDepth);
  for (long i = 1; i <= metres; ++i) {
    const double y = depthY(static_cast<double>(i), scale);
    canvas.dxf_linie(kAxisLayer, LineType::Continuous, 10, y, kZeroBlowsX, y);
    canvas.dxf_text(kAxisLayer, std::to_string(i) + ".00", 22, y, kAxisTextHeight, 0);
    // The absolute height is the ground level minus the depth, raised by the Adriatic offset when
    // that is chosen.
    if (settings.groundLevel) {
      double height = *settings.groundLevel - static_cast<double>(i);
      if (settings.adriatic) height += kProbingAdriaticOffset;
      canvas.dxf_text(kAxisLayer, twoDecimalText(height), 11, y, kAxisTextHeight, 0);
    }
  }
  // A tick per 10 cm from 0 down to the rounded end depth; every fifth starts at x 28, the others
  // at x 29.
  const long steps = std::lround(settings.endDepth * 10.0);
  for (long t = 0; t <= steps; ++t) {
    const double y = stepY(static_cast<double>(t), scale);
    canvas.dxf_linie(kAxisLayer, LineType::Continuous, t % 5 == 0 ? 28 : 29, y, kZeroBlowsX, y);
  }
}

Status drawProbingDiagram(DrawingCanvas& canvas, const std::vector<ProbingRow>& rows,
                          std::size_t firstRow, int scaleDenominator, bool pdfMode) {
  // Row 0 is never a step, so fewer than two rows draw nothing and succeed.
  if (rows.size() < 2) return {};
  const int scale = scaleDenominator;
  const std::size_t last = rows.size() - 1;
  std::vector<Step> steps;
  std::string unreadDepths;
  for (std::size_t r = std::max<std::size_t>(firstRow, 1); r <= last; ++r) {
    const auto depth = probingNumber(rows[r].depth);
    const auto value = probingNumber(rows[r].plotted);
    // A last row without a count is an empty step, nothing to report.
    if (!depth || (!value && !rows[r].plotted.empty())) {
      // Each unreadable step adds its depth text, or "Zeile r" when the depth is empty, separated
      // by commas.
      unreadDepths += (unreadDepths.empty() ? "" : ", ") +
                      (rows[r].depth.empty() ? "Zeile " + std::to_string(r) : rows[r].depth);
      continue;
    }
    // A readable depth with an empty plotted value is skipped without report.
    if (!value) continue;
    steps.push_back({r, *depth, *value});
  }

  // The bars over the middle 6 cm of every step.
  for (const Step& step : steps) {
    // The bar spans from 2 to 8 cm above the step's depth: a depth of 1.3 m at 1:100 gives y -12.8
    // to -12.2, with x from 30.1 to 29.85 plus the value.
    canvas.dxf_rechteck_voll(kDiagramLayer, kBarColour, 30.1, depthY(step.depth - 0.02, scale),
                             29.85 + step.value, depthY(step.depth - 0.08, scale));
    const std::string& count = rows[step.row].blows;
    // When the plotted value is exactly "100" but the blow count text differs, the count is
    // written at x 131, beside the 100-blow grid line at x 130.
    if (rows[step.row].plotted == "100" && count != "100") {
      canvas.dxf_text(kDiagramLayer, count, 131, depthY(step.depth - 0.02, scale),
                      kAxisTextHeight, 0);
    }
  }

  // The outline: runs of consecutive steps with the same value.
  double previous = 0.0;
  for (std::size_t i = 0; i < steps.size();) {
    std::size_t j = i;
    // A run grows while the next step is the next row and has the run's first value; a gap row or
    // a change of value ends it.
    while (j + 1 < steps.size() && steps[j + 1].row == steps[j].row + 1 &&
           steps[j + 1].value == steps[i].value) {
      ++j;
    }
    const double d = steps[i].value;
    // The run covers its first row minus one down to its last row in step units: rows 4 to 6 give
    // y -3 to -6 at 1:100.
    const double top = stepY(static_cast<double>(steps[i].row - 1), scale);
    const double bottom = stepY(static_cast<double>(steps[j].row), scale);
    outlineBar(canvas, pdfMode, d + 29.9, top + 0.1, d + 30.1, bottom - 0.1);
    // The top bar joins the previous run's value (0 at the start or after a gap) to this run's
    // value.
    outlineBar(canvas, pdfMode, previous + 29.9, top + 0.1, d + 30.1, top - 0.1);
    const bool gapFollows = j + 1 < steps.size() && steps[j + 1].row != steps[j].row + 1;
    if (j + 1 == steps.size() || gapFollows) {
      // The run ends the diagram or an empty step follows: close it below.
      outlineBar(canvas, pdfMode, kZeroBlowsX, bottom + 0.1, d + 30.1, bottom - 0.1);
      // With previous at 0, the next run's top bar starts at the zero-blow line.
      previous = 0.0;
    } else {
      previous = d;
    }
    i = j + 1;
  }

  // The grid lines reach down to the last row's depth, or to 0 when that is no number.
  const auto endDepth = probingNumber(rows[last].depth);
  const double bottom = depthY(endDepth.value_or(0.0), scale);
  for (int blows = 10; blows <= 100; blows += 10) {
    const double x = kZeroBlowsX + blows;
    canvas.dxf_linie(kDiagramLayer, LineType::Continuous, x, 0, x, bottom);
  }
  // A horizontal grid line for each row except the first and last whose depth is a whole metre
  // within 1e-6.
  for (std::size_t r = 1; r < last; ++r) {
    const auto depth = probingNumber(rows[r].depth);
    if (!depth || std::fabs(*depth - std::round(*depth)) > 1e-6) continue;
    const double y = depthY(*depth, scale);
    canvas.dxf_linie(kDiagramLayer, LineType::Continuous, kZeroBlowsX, y, kSheetRight, y);
  }

  // Success unless some step was left out.
  if (unreadDepths.empty()) return {};
  return Status::failure("Rammdiagramm: Stufen ohne lesbare Tiefe oder Schlagzahl ausgelassen (" +
                         unreadDepths + ")");
}

}  // namespace velda
