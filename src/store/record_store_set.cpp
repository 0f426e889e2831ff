#include "store/record_store_set.h"

namespace velda {

RecordStore& RecordStores::store(StoreKind kind) {
  return const_cast<RecordStore&>(static_cast<const RecordStores&>(*this).store(kind));
}

const RecordStore& RecordStores::store(StoreKind kind) const {
  switch (kind) {
    case StoreKind::Layer: return Schichten_StringGrid;
    case StoreKind::Groundwater: return gw_StringGrid;
    case StoreKind::Sample: return probe_auf_StringGrid;
    case StoreKind::Installation: return ausbau_detail_stringgrid;
    case StoreKind::Pipe: return Pegel_StringGrid;
    case StoreKind::Backfill: return verf_StringGrid;
    case StoreKind::WaterSample: return Probe_aus_StringGrid;
  }
  return Schichten_StringGrid;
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
  return current.layer;
}

int RecordStores::currentRecord(StoreKind kind) const {
  return const_cast<RecordStores&>(*this).currentRecord(kind);
}

}  // namespace velda
