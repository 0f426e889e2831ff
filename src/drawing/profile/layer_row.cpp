/*
 * Turns one row of the laid-out layer table into a LayerRow: depths become sheet y values at the
 * scale, the shift becomes millimetres, and the description lines and codes are copied from their
 * columns.
 */
#include "drawing/profile/layer_row.h"

#include <algorithm>

#include "drawing/drawing_settings.h"
#include "drawing/profile/text_layout.h"
#include "drawing/text_metrics.h"

namespace velda {

LayerRow layerRowOf(const TextTable& layers, int row, int scaleDenominator) {
  namespace col = layer_col;
  LayerRow layer;
  layer.number = row;
  layer.depthToText = layers.cell(col::DepthTo, row);
  layer.depthTo = tableNumber(layer.depthToText);
  layer.top = depthToY(tableNumber(layers.cell(col::DepthFrom, row)), scaleDenominator);
  layer.bottom = depthToY(layer.depthTo, scaleDenominator);
  // The table holds the shift in centimetres, so 0.4 becomes 4 mm.
  layer.shift = 10.0 * tableNumber(layers.cell(col::ShiftAtBottom, row));
  // A count beyond ten means lines were lost; only ten are kept.
  const int count = static_cast<int>(
      std::clamp(tableNumber(layers.cell(col::LineCount, row)), 0.0, double{kWrapLines}));
  // A negative count draws no lines; a fractional count is cut, so 2.7 reads two lines from
  // col::Text on.
  for (int line = 0; line < count; ++line)
    layer.lines.push_back(layers.cell(col::Text + line, row));
  layer.components = {layers.cell(col::MainComponent1, row), layers.cell(col::MainComponent2, row),
                      layers.cell(col::SecondaryComponent1, row),
                      layers.cell(col::SecondaryComponent2, row)};
  layer.consistency = layers.cell(col::Consistency, row);
  layer.state = layers.cell(col::State, row);
  return layer;
}

}  // namespace velda
