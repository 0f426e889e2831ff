/*
 * Draws the layer column of a profile. The group colours first get their defaults. Then the
 * heading depths are drawn. Each table row from 1 on then becomes a LayerRow, whose signature box,
 * property symbols, boundary line, description and depth labels are drawn in that order. The
 * column lines close it. Only the previous layer's text shift passes from row to row, and it
 * places the next description.
 */
#include "drawing/profile/layer_column.h"

#include <array>

#include "drawing/profile/layer_fill_strips.h"
#include "drawing/profile/layer_row.h"
#include "drawing/profile/layer_texts.h"
#include "drawing/profile/property_symbols.h"
#include "drawing/profile/signature_drawing.h"

namespace velda {
namespace {

// x ranges of the signature, consistency and state columns.
constexpr double kSignatureLeft = 33.0;
// The consistency column runs from kSignatureRight to kStateLeft (43 to 47 mm), and the state
// column from kStateLeft to kStateRight (47 to 51 mm).
constexpr double kSignatureRight = 43.0;
constexpr double kStateLeft = 47.0;
constexpr double kStateRight = 51.0;
// Colour strips stay 0.1 mm inside the layer boundaries, so the box lines
// stay visible.
constexpr double kStripInset = 0.1;

// The strips' x ranges come from colourStripsOf, measured from kSignatureLeft; only the y range is
// set here.
void drawFill(DrawingCanvas& canvas, const LayerRow& layer, const GroupColours& colours) {
  for (const FillStrip& strip : colourStripsOf(layer.components, colours, kSignatureLeft)) {
    canvas.dxf_rechteck_voll(kColourFillLayer, strip.colour, strip.x1, layer.top - kStripInset,
                             strip.x2, layer.bottom + kStripInset);
  }
}

void drawSignatureBox(DrawingCanvas& canvas, const LayerRow& layer, bool colourFill,
                      ProfileDrawingTools& tools) {
  // The outline comes first, then the fill and the signature; the black edge strip of a "Bw" layer
  // is drawn last, after both.
  canvas.dxf_rechteck(kSignatureLayer, kSignatureLeft, layer.top, kSignatureRight, layer.bottom);
  if (colourFill) drawFill(canvas, layer, tools.colours);
  drawSignature(canvas, tools.clipBoxes, kSignatureLayer, layer.components,
                {kSignatureLeft, layer.top, kSignatureRight, layer.bottom}, tools.grains,
                layer.number);
  if (const auto strip = blackEdgeStripOf(layer.components, kSignatureLeft)) {
    canvas.dxf_rechteck_voll(kSignatureLayer, strip->colour, strip->x1, layer.top, strip->x2,
                             layer.bottom);
  }
}

void drawPropertyColumns(DrawingCanvas& canvas, const LayerRow& layer, ClipBoxTable& clipBoxes) {
  const ColumnBox consistencyBox{kSignatureRight, layer.top, kStateLeft, layer.bottom};
  const ColumnBox stateBox{kStateLeft, layer.top, kStateRight, layer.bottom};
  drawPropertySymbol(canvas, clipBoxes, consistencySymbolOf(layer.consistency), consistencyBox);
  drawPropertySymbol(canvas, clipBoxes, stateSymbolOf(layer.state), stateBox);
}

}  // namespace

void drawLayerColumn(DrawingCanvas& canvas, const TextTable& layers, const DrawingState& state,
                     const SiteHeights& heights, ProfileDrawingTools& tools) {
  tools.colours.useDefaultsWhenUnset();
  // Only 'f' at the fill position draws colour strips.
  const bool colourFill = state.at(CodePosition::Fill) == 'f';
  const LayerTextColumns columns = layerTextColumnsOf(state);
  drawHeadingDepths(canvas, heights);
  double shiftAbove = 0.0;
  for (int row = 1; row < layers.rowCount(); ++row) {
    const LayerRow layer = layerRowOf(layers, row, state.scaleDenominator);
    drawSignatureBox(canvas, layer, colourFill, tools);
    drawPropertyColumns(canvas, layer, tools.clipBoxes);
    drawBoundaryLine(canvas, layer, columns);
    drawDescription(canvas, layer, shiftAbove, columns);
    drawDepthLabels(canvas, layer, heights);
    // The next layer's description lines start below its top, moved down by this shift.
    shiftAbove = layer.shift;
  }
  drawColumnLines(canvas, columns, depthToY(state.endDepth, state.scaleDenominator));
}

}  // namespace velda
