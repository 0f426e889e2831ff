#pragma once
// Opening an exposure's records: every multi-record file in the order the
// pages need them, the layer check, and record 1 of every page shown. The
// site and exposure files come before, the security file after.
#include <filesystem>
#include <string>
#include <string_view>

#include "base/user_dialogs.h"
#include "store/layer_check.h"
#include "store/pages.h"
#include "store/record_store_set.h"

namespace velda {

struct ExposureRecordsOpened {
  bool allRead = true;             // false when a file was unreadable or damaged
  LayerCheckResult layerCheck;     // for the status line of the layer page
  std::string layerDescription;    // for the box under the layer page
};

// Reads the seven files of base name in the exposure folder into the stores.
// A damaged file is reported and opening goes on with the next one.
ExposureRecordsOpened openExposureRecords(const std::filesystem::path& exposureFolder,
                                          std::string_view baseName, RecordStores& stores,
                                          Pages& pages, UserDialogs& dialogs);

}  // namespace velda
