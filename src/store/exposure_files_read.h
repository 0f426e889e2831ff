#pragma once
// Opening an exposure: its site, exposure, record and security files read
// into the pages and record stores, the layers checked and record 1 of
// every record page shown. Nothing is written.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/layer_check.h"
#include "store/pages.h"
#include "store/record_store_set.h"
#include "store/site_file.h"
#include "store/unread_report.h"

namespace velda {

struct ExposureFilesRead {
  bool siteFound = false;             // the site file is there (readable or not)
  SiteDerivedValues site;             // ground level, end depths, EDV number
  std::optional<bool> dynamicProbing; // nullopt: no exposure file, the marker stays
  LayerCheckResult layerCheck;        // for the status line of the layer page
  std::string layerDescription;       // for the box under the layer page
  UnreadReport unread;                // every file's failure and leftovers, in reading order
};

// A file that cannot be read goes into the report and reading goes on with
// the next; the pages and stores keep what was read.
ExposureFilesRead readExposureFiles(Pages& pages, RecordStores& stores,
                                    const std::filesystem::path& projectFolder,
                                    std::string_view exposureName);

}  // namespace velda
