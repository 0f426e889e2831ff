/*
 * Maps each store kind to its store and to its current record number in RecordStores.
 */
#include "store/record_store_set.h"

namespace velda {

RecordStore& RecordStores::store(StoreKind kind) {
  // The non-const overload reuses the const switch and casts the constness away; this is sound
  // because *this is non-const in this overload.
  return const_cast<RecordStore&>(static_cast<const RecordStores&>(*this).store(kind));
}

const RecordStore& RecordStores::store(StoreKind kind) const {
  switch (kind) {
    case StoreKind::Layer: return layers;
    case StoreKind::Groundwater: return groundwater;
    case StoreKind::Sample: return samples;
    case StoreKind::Installation: return installations;
    case StoreKind::Pipe: return pipes;
    case StoreKind::Backfill: return backfill;
    case StoreKind::WaterSample: return waterSamples;
  }
  // Reached only for a value outside the enumerators; the layers store is then returned.
  return layers;
}

int& RecordStores::currentRecord(StoreKind kind) {
  switch (kind) {
    case StoreKind::Layer: return current.layer;
    case StoreKind::Groundwater: return current.groundwater;
    case StoreKind::Sample: return current.sample;
    case StoreKind::Installation: return current.installation;
    case StoreKind::Pipe: return current.pipe;
    case StoreKind::Backfill: return current.backfill;
    case StoreKind::WaterSample: return current.waterSample;
  }
  // As with the store lookup, a value outside the enumerators falls back to the layer record.
  return current.layer;
}

int RecordStores::currentRecord(StoreKind kind) const {
  // Returns the number by value through the non-const switch, which only looks up a reference and
  // changes nothing.
  return const_cast<RecordStores&>(*this).currentRecord(kind);
}

}  // namespace velda
