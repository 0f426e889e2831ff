#pragma once
// Water samples taken from installations are kept in order of their depth,
// without a report.
#include "store/record_store_set.h"

namespace velda {

inline constexpr int kWaterSampleInstallationRow = 1;  // "WP in AUSBAU:"
inline constexpr int kWaterSampleDepthRow = 2;         // "Teufe von [m] ab 1.MP."

// Orders the samples assigned to an installation by depth; the shown sample
// stays current. Stores of fewer than three columns are left alone.
void orderWaterSamples(RecordStores& stores);

}  // namespace velda
