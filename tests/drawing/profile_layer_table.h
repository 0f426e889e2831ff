/*
 * layerTable turns TableLayer entries into a TextTable laid out one layer per row from row 1. Row
 * 0 holds only a 0.00 bottom shift ahead of the first layer. Tests build a table with it and pass
 * it to the layer-column code.
 */
#pragma once
// A layer table as the text layout leaves it, written row by row for the
// tests of the layer column.
#include <string>
#include <vector>

#include "compile/drawing_tables.h"
#include "drawing/profile/signature_code.h"

namespace velda::testing {

// Every value is a string, so tests can put text into the table exactly as it should appear in the
// cells.
struct TableLayer {
  std::string from;
  std::string to;
  LayerComponents components;
  std::vector<std::string> lines{};
  std::string shift = "0.00";  // cm at the layer bottom
  std::string consistency{};
  std::string state{};
};

inline TextTable layerTable(const std::vector<TableLayer>& layers) {
  namespace col = layer_col;
  TextTable table(col::Count, 1);
  table.setCell(col::ShiftAtBottom, 0, "0.00");
  int row = 1;
  for (const TableLayer& layer : layers) {
    // Each layer's number is its 1-based row.
    table.setCell(col::Number, row, std::to_string(row));
    table.setCell(col::DepthFrom, row, layer.from);
    table.setCell(col::DepthTo, row, layer.to);
    table.setCell(col::ShiftAtBottom, row, layer.shift);
    // The shift is written both to its own column and to the copy column, so the two agree on
    // every layer row.
    table.setCell(col::ShiftCopy, row, layer.shift);
    table.setCell(col::LineCount, row, std::to_string(layer.lines.size()));
    // At most ten text lines are stored, in consecutive columns from col::Text on; LineCount holds
    // lines.size() even when that is more than ten.
    for (std::size_t i = 0; i < layer.lines.size() && i < 10; ++i)
      table.setCell(col::Text + static_cast<int>(i), row, layer.lines[i]);
    table.setCell(col::MainComponent1, row, layer.components.ha1);
    table.setCell(col::MainComponent2, row, layer.components.ha2);
    table.setCell(col::SecondaryComponent1, row, layer.components.na1);
    table.setCell(col::SecondaryComponent2, row, layer.components.na2);
    table.setCell(col::Consistency, row, layer.consistency);
    table.setCell(col::State, row, layer.state);
    ++row;
  }
  return table;
}

}  // namespace velda::testing
