#pragma once
// The layer texts of a layer store's columns, composed once and given again
// while a column holds the same cells: a compilation and the checks before
// a drawing read every layer's text, usually of an unchanged store. The key
// is the column's cells themselves, so a changed cell is always seen.
#include <cstdint>
#include <string>
#include <vector>

#include "layer/layer_text.h"
#include "store/record_store.h"

namespace velda {

class LayerTextCache {
 public:
  // composeLayerTexts(layers, column). The reference holds until the next
  // call.
  const LayerTexts& texts(const RecordStore& layers, int column);

  // How many compositions the cache has run, for tests and benchmarks.
  int compositions() const { return compositions_; }

 private:
  struct Entry {
    std::string cells;               // the column's cells one after another
    std::vector<std::uint32_t> ends; // where each row's cell ends in `cells`
    LayerTexts texts;

    bool holds(const RecordStore& layers, int column) const;
    void remember(const RecordStore& layers, int column);
  };

  std::vector<Entry> entries_;  // by column
  int compositions_ = 0;
};

}  // namespace velda
