/*
 * Moves one record between a page and a store column: each page row's code and text become one
 * store cell, and back again. storeRecord and showRecord take the page and last row from the
 * kind's layout. Layers, pipes, samples and installations go through their own helpers, before or
 * instead of the plain copy.
 */
#include "store/record_store_transfer.h"

#include "store/installation_store.h"
#include "store/layer_store.h"
#include "store/pipe_store.h"
#include "store/sample_store.h"
#include "store/store_cell.h"

namespace velda {

void copyPageToColumn(const PageGrid& page, int lastRow, RecordStore& store, int column) {
  // A negative column, as from a current record of 0, is ignored.
  if (column < 0) return;
  // Writing past the last column grows the store, so a new record after the last one can be
  // stored.
  if (column >= store.columnCount()) store.setColumnCount(column + 1);
  for (int row = 1; row <= lastRow; ++row)
    store.setCell(column, row, makeStoreCell(page.code(row), page.text(row)));
}

void copyColumnToPage(const RecordStore& store, int column, int lastRow, PageGrid& page) {
  for (int row = 1; row <= lastRow; ++row) {
    auto parts = splitStoreCell(store.cell(column, row));
    page.setCode(row, std::move(parts.code));
    page.setText(row, std::move(parts.text));
  }
}

void storeRecord(StoreKind kind, RecordStores& stores, Pages& pages,
                 const std::string& layerDescription) {
  const auto& layout = storeLayout(kind);
  switch (kind) {
    case StoreKind::Layer:
      storeLayer(stores, pages, layerDescription);
      return;
    case StoreKind::Pipe:
      storePipe(stores, pages[layout.page]);
      return;
    case StoreKind::Sample:
      // Samples are reordered before the page is copied, and ordering can change which column is
      // current.
      orderSamples(stores);
      break;
    default:
      break;
  }
  auto& store = stores.store(kind);
  // The current record is read after any reordering, so it points at the record's present column.
  const int column = stores.currentRecord(kind) - 1;
  copyPageToColumn(pages[layout.page], layout.pageLastRow, store, column);
  if (kind == StoreKind::Installation) storeInstallationNumber(store, column, pages[layout.page]);
}

std::string showRecord(StoreKind kind, int n, RecordStores& stores, Pages& pages) {
  const auto& layout = storeLayout(kind);
  // Current is set before showing, so showPipe and later calls see record n.
  stores.currentRecord(kind) = n;
  if (kind == StoreKind::Pipe) {
    showPipe(stores, n, pages[layout.page]);
    return {};
  }
  const auto& store = stores.store(kind);
  copyColumnToPage(store, n - 1, layout.pageLastRow, pages[layout.page]);
  if (kind == StoreKind::Installation) showInstallationExtras(n, pages[layout.page]);
  // The layer description sits in row 122, past the page's last row of 121, so the page copy does
  // not carry it and it is returned separately.
  if (kind == StoreKind::Layer) return store.cell(n - 1, kLayerDescriptionRow);
  return {};
}

}  // namespace velda
