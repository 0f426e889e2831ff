#pragma once
// Moving one record between its data page and its record store.
#include <string>

#include "store/pages.h"
#include "store/record_store_set.h"

namespace velda {

// Page rows 1..lastRow into store rows 1..lastRow of one column, one store
// cell per row; the store grows to hold the column.
void copyPageToColumn(const PageGrid& page, int lastRow, RecordStore& store, int column);
// Store rows 1..lastRow of one column back into the code and text of the page.
void copyColumnToPage(const RecordStore& store, int column, int lastRow, PageGrid& page);

// Stores the page into the current record of the kind, with the special
// cases of layers (description, layer end depth), samples (ordered first),
// installations (number row) and pipes (block offsets).
void storeRecord(StoreKind kind, RecordStores& stores, Pages& pages,
                 const std::string& layerDescription = {});

// Shows record n on the kind's page and makes it the current record. Records
// beyond the store give an empty page. Returns the layer's description text
// for the box under the layer page (empty for other kinds).
std::string showRecord(StoreKind kind, int n, RecordStores& stores, Pages& pages);

}  // namespace velda
