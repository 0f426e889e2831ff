#include "drawing/profile/sample_column.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/plain_text.h"
#include "drawing/profile/polyline_drawing.h"
#include "drawing/profile/text_layout.h"

namespace velda {
namespace {

constexpr double kColumnWidth = 30.0;
constexpr double kLandscapeShift = 85.0;
// The layout's shift of the label, centimetres downwards.
constexpr int kLabelShiftColumn = 6;

// What the compilation writes for a sample without kind.
constexpr std::string_view kMissingKind = "PROBENART   F E H L T ! ! ! !";

// A kind that is missing or no number draws nothing.
int kindOf(std::string_view cell) {
  if (cell == kMissingKind) return 0;
  return wholeNumber(cell).value_or(0);
}

SampleMark sampleMarkOf(const TextTable& samples, int row, int scaleDenominator) {
  SampleMark mark;
  mark.kind = kindOf(samples.cell(sample_col::Kind, row));
  mark.depthFrom = samples.cell(sample_col::DepthFrom, row);
  mark.depthTo = samples.cell(sample_col::DepthTo, row);
  mark.investigation = samples.cell(sample_col::InvestigationMark, row);
  // A sample is labelled at its lower depth; the penetration test, and a
  // sample taken at one depth, at the upper.
  const bool atDepthTo = !mark.depthTo.empty() && mark.kind != kPenetrationTestKind;
  mark.depthY = depthToY(tableNumber(atDepthTo ? mark.depthTo : mark.depthFrom), scaleDenominator);
  mark.labelY = mark.depthY - 10.0 * tableNumber(samples.cell(kLabelShiftColumn, row));
  return mark;
}

}  // namespace

SampleColumnX sampleColumnXOf(const DrawingState& state) {
  const double shift = state.landscapeFamily() ? kLandscapeShift : 0.0;
  const SampleColumnX portrait;
  return {portrait.left + shift, portrait.bend + shift, portrait.right + shift};
}

Result<int> sampleCountOf(std::string_view countText) {
  if (trimmed(countText).empty()) return 0;
  if (const auto count = wholeNumber(countText)) return *count;
  return Result<int>::failure("Die Anzahl der Proben \"" + std::string(countText) +
                              "\" ist keine Zahl; es wurden keine Proben gezeichnet.");
}

Status drawSampleColumn(DrawingCanvas& canvas, const TextTable& samples,
                        std::string_view sampleCount, const DrawingState& state) {
  const SampleColumnX x = sampleColumnXOf(state);
  const double endY = depthToY(state.endDepth, state.scaleDenominator);
  drawPolyline(
      canvas, kSampleLayer,
      {{x.left, 0.0}, {x.left, endY}, {x.left + kColumnWidth, endY}, {x.left + kColumnWidth, 0.0}});
  const Result<int> count = sampleCountOf(sampleCount);
  if (!count) return count.status();
  // Rows beyond the table are samples without kind: they draw nothing.
  const int rows = std::min(*count, samples.rowCount() - 1);
  for (int row = 1; row <= rows; ++row)
    drawSampleMark(canvas, x, sampleMarkOf(samples, row, state.scaleDenominator));
  return {};
}

}  // namespace velda
