#pragma once
// Water samples taken from installations are kept in order of their depth,
// without a report.
#include "dictionary/field_rows.h"
#include "store/record_store_set.h"

namespace velda {

// Orders the samples assigned to an installation by depth; the shown sample
// stays current. Stores of fewer than three columns are left alone.
void orderWaterSamples(RecordStores& stores);

}  // namespace velda
