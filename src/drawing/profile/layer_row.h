#pragma once
// One row of the layer table as the layer column draws it: the layer's box
// on the sheet, the shift of the texts at its bottom and its codes.
#include <string>
#include <vector>

#include "compile/drawing_tables.h"
#include "drawing/profile/signature_code.h"

namespace velda {

struct LayerRow {
  int number = 0;           // row of the table, 1 for the first layer
  std::string depthToText;  // as the table shows it
  double depthTo = 0.0;     // metres
  double top = 0.0;         // y of the layer top, mm
  double bottom = 0.0;      // y of the layer bottom, mm
  // How far the texts at the layer bottom move down, mm (the layout's shift
  // in centimetres on the sheet).
  double shift = 0.0;
  std::vector<std::string> lines;  // description lines, at most ten
  LayerComponents components;
  std::string consistency;
  std::string state;
};

LayerRow layerRowOf(const TextTable& layers, int row, int scaleDenominator);

}  // namespace velda
