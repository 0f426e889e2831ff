#pragma once
// Removing the current record of a multi-record entity from its store. These
// change only the stores; writing the files and showing the pages again is
// the caller's work, so a caller can try the change on a copy first.
#include <string>

#include "store/record_store_set.h"

namespace velda {

// The following columns move forward and the store keeps its width: its last
// column becomes empty (groundwater, samples, backfill, water samples).
void removeRecordKeepingWidth(RecordStore& store, int column);

// Removes the current record of the kind and makes record 1 current.
// Layers: the store loses the column. Installations: their pipe blocks and the
// water samples taken from them go too. Pipes: only the current
// installation's block moves.
void removeCurrentRecord(StoreKind kind, RecordStores& stores);

// The water samples whose installation cell names the installation (its
// designation followed by "§"); the later ones move forward.
void removeWaterSamplesOf(RecordStore& waterSamples, const std::string& designation);

}  // namespace velda
