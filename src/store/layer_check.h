#pragma once
// The layer table describes one uninterrupted column from the top down: the
// check orders the layers, reports the first gap or overlap and any layer
// without its main component, repairs upper depths that follow the layer
// above, and brings the layer end depth on the site page up to date. It never
// refuses data; its findings go to the red status line of the layer page.
#include <string>
#include <string_view>

#include "store/pages.h"
#include "store/record_store_set.h"

namespace velda {

inline constexpr std::string_view kLayerHoleText = "Schichtentabelle hat ein Loch";
inline constexpr std::string_view kLayerOverlapText = "Schichtentabelle hat Überschneidung";
inline constexpr std::string_view kMainComponentMissingText = "Hauptanteil fehlt";

struct LayerCheckResult {
  bool hole = false;
  bool overlap = false;
  bool mainComponentMissing = false;
  std::string statusLine;  // empty when nothing was found
};

// Also sets the hole depth of stores when a hole is found and may change the
// current layer and the layer order.
LayerCheckResult checkLayerTable(RecordStores& stores, Pages& pages);

}  // namespace velda
