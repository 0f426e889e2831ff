/*
 * Fills the stores from an exposure's multi-record files and shows record 1 of each on its page. A
 * file that cannot be read adds to the report and opening continues. Layers come first, so their
 * check and description are ready. The installation is set to 1 before the pipe page is shown,
 * because the pipe page shows the pipes of the current installation.
 */
#include "store/record_store_open.h"

#include "store/pipe_file.h"
#include "store/record_store_transfer.h"
#include "store/store_file.h"

namespace velda {

ExposureRecordsOpened openExposureRecords(const std::filesystem::path& exposureFolder,
                                          std::string_view baseName, RecordStores& stores,
                                          Pages& pages) {
  ExposureRecordsOpened opened;
  const auto read = [&](StoreKind kind) {
    const auto file = storeFilePath(exposureFolder, baseName, kind);
    // Pipe files have their own reader, which fills only the pipe store; the other kinds go
    // through readStoreFile together with the pages.
    opened.unread.add(kind == StoreKind::Pipe ? readPipeFile(stores.pipes, file)
                                              : readStoreFile(kind, stores, pages, file));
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
