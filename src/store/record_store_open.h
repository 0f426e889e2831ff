#pragma once
// Opening an exposure's records: every multi-record file in the order the
// pages need them, the layer check, and record 1 of every page shown. The
// site and exposure files come before, the security file after.
#include <filesystem>
#include <string>
#include <string_view>

#include "store/layer_check.h"
#include "store/pages.h"
#include "store/record_store_set.h"
#include "store/unread_report.h"

namespace velda {

struct ExposureRecordsOpened {
  UnreadReport unread;             // what of unreadable or damaged files was not read
  LayerCheckResult layerCheck;     // for the status line of the layer page
  std::string layerDescription;    // for the box under the layer page

  bool allRead() const { return unread.empty(); }
};

// Reads the seven files of base name in the exposure folder into the stores.
// A damaged file goes into the report and opening goes on with the next one.
ExposureRecordsOpened openExposureRecords(const std::filesystem::path& exposureFolder,
                                          std::string_view baseName, RecordStores& stores,
                                          Pages& pages);

}  // namespace velda
