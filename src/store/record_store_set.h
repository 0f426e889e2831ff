#pragma once
// All record stores of the open exposure with their current records: the
// state the layer, sample, installation, pipe, backfill and water-sample
// rules work on. The application owns one instance for the window's life.
#include <string>

#include "store/record_store.h"
#include "store/record_store_layout.h"

namespace velda {

// Pipe store: five installation blocks of 16 rows each.
inline constexpr int kPipeBlockRows = 16;
inline constexpr int kMaxInstallations = 5;
// The layer's composed description text, kept in memory only.
inline constexpr int kLayerDescriptionRow = 122;

struct CurrentRecords {
  int layer = 1;
  int groundwater = 1;
  int sample = 1;
  int installation = 1;
  int pipe = 1;  // within the current installation
  int backfill = 1;
  int waterSample = 1;
};

struct RecordStores {
  RecordStore layers{storeLayout(StoreKind::Layer).storeLastRow};
  RecordStore groundwater{storeLayout(StoreKind::Groundwater).storeLastRow};
  RecordStore samples{storeLayout(StoreKind::Sample).storeLastRow};
  RecordStore installations{storeLayout(StoreKind::Installation).storeLastRow};
  RecordStore pipes{storeLayout(StoreKind::Pipe).storeLastRow};
  RecordStore backfill{storeLayout(StoreKind::Backfill).storeLastRow};
  RecordStore waterSamples{storeLayout(StoreKind::WaterSample).storeLastRow};

  CurrentRecords current;
  // Set by the command "LOCH FÜLLEN": the next layer closes the gap.
  bool holeFilling = false;
  // Lower depth of the layer above the first hole the last layer check found.
  std::string holeDepth;

  RecordStore& store(StoreKind kind);
  const RecordStore& store(StoreKind kind) const;
  int& currentRecord(StoreKind kind);
  int currentRecord(StoreKind kind) const;
};

}  // namespace velda
