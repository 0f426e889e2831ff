#pragma once
// Layers: storing with the description text, the layer end depth, finding a
// layer by its depths, moving to the next layer (closing a hole when asked)
// and keeping the layers in order of their upper depth.
#include <string>

#include "dictionary/field_rows.h"
#include "store/pages.h"
#include "store/record_store_set.h"

namespace velda {

// Stores the layer page into the current layer, with the description text
// last composed for it, and brings the layer end depth on the site page up
// to date.
void storeLayer(RecordStores& stores, Pages& pages, const std::string& description);

// The lower depth of the last layer that has both depth cells filled; 0 when
// there is none (also while that layer has no lower depth yet).
double layerEndDepth(const RecordStore& layers);
// Writes it with two decimals into the code and text of the site page's
// layer end depth.
void showLayerEndDepth(const RecordStore& layers, Pages& pages);

// Some layer has exactly these cells as upper and lower depth.
bool findLayer(const RecordStore& layers, const std::string& upperCell,
               const std::string& lowerCell);

// Puts the layers in order of their upper depth; true when anything moved.
// While hole-filling is on it ends by making the layer that starts at the
// hole depth current and switches hole-filling off.
bool orderLayers(RecordStores& stores);

enum class NextLayerStep {
  FilledHole,  // a new layer starting at the hole depth is shown and stored
  Advanced,    // the following layer is shown
  AtEnd,       // the current layer ends at the exposure end depth
};

struct NextLayerResult {
  NextLayerStep step;
  std::string description;  // for the box under the page
};

// Stores the current layer and moves on. The caller lays out the page and
// evaluates the field states afterwards.
NextLayerResult nextLayer(RecordStores& stores, Pages& pages, const std::string& description,
                          double exposureEndDepth);

}  // namespace velda
