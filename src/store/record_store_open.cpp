#include "store/record_store_open.h"

#include "store/pipe_file.h"
#include "store/record_store_transfer.h"
#include "store/store_file.h"

namespace velda {

ExposureRecordsOpened openExposureRecords(const std::filesystem::path& exposureFolder,
                                          std::string_view baseName, RecordStores& stores,
                                          Pages& pages, UserDialogs& dialogs) {
  ExposureRecordsOpened opened;
  const auto read = [&](StoreKind kind) {
    const auto file = storeFilePath(exposureFolder, baseName, kind);
    const bool ok = kind == StoreKind::Pipe
                        ? readPipeFile(stores.pipes, file, dialogs)
                        : readStoreFile(kind, stores, pages, file, dialogs);
    opened.allRead = opened.allRead && ok;
  };

  read(StoreKind::Layer);
  stores.current.layer = 1;
  opened.layerCheck = checkLayerTable(stores, pages);
  opened.layerDescription = showRecord(StoreKind::Layer, 1, stores, pages);

  for (auto kind : {StoreKind::Groundwater, StoreKind::Sample, StoreKind::Installation}) {
    read(kind);
    showRecord(kind, 1, stores, pages);
  }
  read(StoreKind::Pipe);
  stores.current.installation = 1;
  showRecord(StoreKind::Pipe, 1, stores, pages);
  for (auto kind : {StoreKind::Backfill, StoreKind::WaterSample}) {
    read(kind);
    showRecord(kind, 1, stores, pages);
  }
  return opened;
}

}  // namespace velda
