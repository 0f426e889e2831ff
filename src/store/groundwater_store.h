#pragma once
// Groundwater observations are kept in order of the depth they were met at.
#include "dictionary/field_rows.h"
#include "store/record_store_set.h"

namespace velda {

// Drops columns without a depth, sorts by depth (equal depths keep their
// order) and keeps the shown record current.
void orderGroundwater(RecordStores& stores);

}  // namespace velda
