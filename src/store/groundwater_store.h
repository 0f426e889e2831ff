#pragma once
// Groundwater observations are kept in order of the depth they were met at.
#include "store/record_store_set.h"

namespace velda {

inline constexpr int kGroundwaterDepthRow = 1;  // "GW angetroffen [m]"

// Drops columns without a depth, sorts by depth (equal depths keep their
// order) and keeps the shown record current.
void orderGroundwater(RecordStores& stores);

}  // namespace velda
