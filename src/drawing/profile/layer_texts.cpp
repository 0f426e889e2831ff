#include "drawing/profile/layer_texts.h"

#include <array>
#include <string>

#include "drawing/layout/text_fit.h"
#include "drawing/profile/depth_labels.h"
#include "drawing/profile/layer_column.h"
#include "drawing/profile/polyline_drawing.h"

namespace velda {
namespace {

constexpr double kPropertyColumnsLeft = 43.0;
constexpr double kPropertyColumnsRight = 51.0;
// The boundary line leaves the property columns with a 2 mm slope to its
// shifted height and returns to the layer bottom over the last 2 mm.
constexpr double kBend = 2.0;

constexpr double kDepthRight = 60.0;  // right edge of the depth column
constexpr double kDepthLeftmost = 50.0;
constexpr double kHeightRight = 69.0;  // right edge of the absolute height column
constexpr double kHeightLeftmost = 60.0;
constexpr double kLabelLift = 0.05;  // labels sit just above their line

constexpr double kDescriptionX = 70.0;
constexpr double kLineSpacing = 2.2;

constexpr std::array<double, 5> kColumnLines{23.0, 47.0, 51.0, 60.0, 69.0};

void drawDepthAndHeight(DrawingCanvas& canvas, std::string_view depth, double height, double y) {
  drawLabel(canvas, kDepthLayer, depth, rightAlignedX(depth, kDepthRight, kDepthLeftmost), y);
  const std::string heightText = twoDecimals(height);
  drawLabel(canvas, kHeightLayer, heightText,
            rightAlignedX(heightText, kHeightRight, kHeightLeftmost), y);
}

}  // namespace

LayerTextColumns layerTextColumnsOf(const DrawingState& state) {
  return {state.landscapeFamily() ? 240.0 : 155.0};
}

void drawHeadingDepths(DrawingCanvas& canvas, const SiteHeights& heights) {
  drawDepthAndHeight(canvas, "0.00", heights.groundLevel, kLabelLift);
}

void drawBoundaryLine(DrawingCanvas& canvas, const LayerRow& layer,
                      const LayerTextColumns& columns) {
  const double shifted = layer.bottom - layer.shift;
  drawPolyline(canvas, kDescriptionLayer,
               {{kPropertyColumnsLeft, layer.bottom},
                {kPropertyColumnsRight, layer.bottom},
                {kPropertyColumnsRight + kBend, shifted},
                {columns.descriptionRight - kBend, shifted},
                {columns.descriptionRight, layer.bottom}});
}

// A wrapped line that still runs past the column's right line (the wrap
// width of the landscape sheets reaches 3 mm past it) is narrowed to end
// before it; every other line is drawn as it is.
void drawDescription(DrawingCanvas& canvas, const LayerRow& layer, double shiftAbove,
                     const LayerTextColumns& columns) {
  constexpr double kClearance = 0.5;
  const double firstBase = layer.number == 1 ? 0.0 : layer.top - shiftAbove;
  for (std::size_t k = 1; k <= layer.lines.size(); ++k) {
    const std::string& line = layer.lines[k - 1];
    if (line.empty()) continue;
    const FittedText fitted =
        fitLine(line, kDescriptionX, firstBase - kLineSpacing * static_cast<double>(k),
                kProfileLabelHeight, columns.descriptionRight - kClearance);
    canvas.dxf_text(kDescriptionLayer, fitted.text, fitted.x, fitted.y, fitted.height, 0.0,
                    fitted.widthFactor);
  }
}

void drawDepthLabels(DrawingCanvas& canvas, const LayerRow& layer, const SiteHeights& heights) {
  drawDepthAndHeight(canvas, layer.depthToText, heights.heightAt(layer.depthTo),
                     layer.bottom - layer.shift + kLabelLift);
}

void drawColumnLines(DrawingCanvas& canvas, const LayerTextColumns& columns, double endY) {
  for (const double x : kColumnLines)
    canvas.dxf_linie(kDescriptionLayer, LineType::Continuous, x, 0.0, x, endY);
  canvas.dxf_linie(kDescriptionLayer, LineType::Continuous, columns.descriptionRight, 0.0,
                   columns.descriptionRight, endY);
}

}  // namespace velda
