/*
 * Keeps one entry per store column, holding a copy of that column's cells laid end to end and the
 * texts composed from them. texts compares the live cells with this copy row by row. It recomposes
 * only when they differ, then takes a fresh copy.
 */
#include "layer/layer_text_cache.h"

#include <algorithm>
#include <string_view>

namespace velda {

bool LayerTextCache::Entry::holds(const RecordStore& layers, int column) const {
  const auto rows = static_cast<std::size_t>(layers.lastRow()) + 1;
  // A different row count counts as a change, which includes the empty entry of a column never
  // seen before.
  if (ends.size() != rows) return false;
  std::uint32_t begin = 0;
  for (std::size_t row = 0; row < rows; ++row) {
    const std::string_view remembered(cells.data() + begin, ends[row] - begin);
    if (layers.cell(column, static_cast<int>(row)) != remembered) return false;
    begin = ends[row];
  }
  return true;
}

void LayerTextCache::Entry::remember(const RecordStore& layers, int column) {
  std::size_t length = 0;
  for (int row = 0; row <= layers.lastRow(); ++row) length += layers.cell(column, row).size();
  cells.clear();
  cells.reserve(length);
  ends.clear();
  ends.reserve(static_cast<std::size_t>(layers.lastRow()) + 1);
  for (int row = 0; row <= layers.lastRow(); ++row) {
    cells += layers.cell(column, row);
    ends.push_back(static_cast<std::uint32_t>(cells.size()));
  }
}

const LayerTexts& LayerTextCache::texts(const RecordStore& layers, int column) {
  // No store has such a column: its texts are those of empty cells.
  if (column < 0) column = layers.columnCount();
  const auto index = static_cast<std::size_t>(column);
  if (index >= entries_.size())
    entries_.resize(std::max(index + 1, static_cast<std::size_t>(layers.columnCount())));
  Entry& entry = entries_[index];
  if (!entry.holds(layers, column)) {
    entry.texts = composeLayerTexts(layers, column);
    entry.remember(layers, column);
    ++compositions_;
  }
  return entry.texts;
}

}  // namespace velda
