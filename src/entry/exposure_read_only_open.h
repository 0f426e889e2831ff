#pragma once
// Opening an exposure from outside the window in one call: a data folder and
// the names of the project and the exposure as the user knows them give the
// pages and record stores the program holds after choosing them, and what of
// the files could not be read. Nothing is written; a project file the window
// would repair on opening stays as it is.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/outcome.h"
#include "store/layer_check.h"
#include "store/pages.h"
#include "store/record_store_set.h"
#include "store/site_file.h"
#include "store/unread_report.h"

namespace velda {

struct OpenedExposure {
  Pages pages;                         // the field dictionary installed, the files read
  RecordStores stores;
  int exposureCount = 0;               // of the project
  SiteDerivedValues site;              // ground level, end depths, EDV number
  std::optional<bool> dynamicProbing;  // nullopt without an exposure file
  LayerCheckResult layerCheck;         // the status line of the layer page
  std::string layerDescription;        // the box under the layer page
  UnreadReport unread;                 // every file's failure and leftovers, in reading order
};

// A failure when the project file or the exposure's site file is missing or
// the project file cannot be read: then there is nothing to open. Any other
// file that cannot be read completely goes into the report.
Result<OpenedExposure> openExposureReadOnly(const std::filesystem::path& dataFolder,
                                            std::string_view projectName,
                                            std::string_view exposureName,
                                            bool bgkMode = false);

}  // namespace velda
