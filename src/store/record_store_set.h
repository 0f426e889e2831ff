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
  RecordStore Schichten_StringGrid{storeLayout(StoreKind::Layer).storeLastRow};
  RecordStore gw_StringGrid{storeLayout(StoreKind::Groundwater).storeLastRow};
  RecordStore probe_auf_StringGrid{storeLayout(StoreKind::Sample).storeLastRow};
  RecordStore ausbau_detail_stringgrid{storeLayout(StoreKind::Installation).storeLastRow};
  RecordStore Pegel_StringGrid{storeLayout(StoreKind::Pipe).storeLastRow};
  RecordStore verf_StringGrid{storeLayout(StoreKind::Backfill).storeLastRow};
  RecordStore Probe_aus_StringGrid{storeLayout(StoreKind::WaterSample).storeLastRow};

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
