/*
 * Reads the site file, the exposure file, the exposure's record stores and the security file in
 * that order. Each file's failures and leftovers go into one report, and a failed file does not
 * stop the others. The site's derived values, the probing marker and the layer check come back
 * alongside the report.
 */
#include "store/exposure_files_read.h"

#include "dictionary/field_rows.h"
#include "store/exposure_file.h"
#include "store/folder_safe_name.h"
#include "store/project_folder.h"
#include "store/record_store_open.h"
#include "store/single_record_file.h"

namespace velda {

ExposureFilesRead readExposureFiles(Pages& pages, RecordStores& stores,
                                    const std::filesystem::path& projectFolder,
                                    std::string_view exposureName) {
  ExposureFilesRead read;
  const auto site = readSiteFile(pages[Page::Site], projectFolder, exposureName, read.site);
  read.unread.addRead(site);
  // A failed read counts as found, since the file is there but unreadable; only a read that
  // succeeded without a file leaves this false.
  read.siteFound = !site || site->found;

  const auto exposure = readExposureFile(pages[Page::Exposure], projectFolder, exposureName);
  read.unread.addRead(exposure);
  // A failed read leaves dynamicProbing nullopt, as a missing file does.
  if (exposure) read.dynamicProbing = exposure->dynamicProbing;

  // The record folder and file names are derived from the exposure name made safe for folders.
  auto records = openExposureRecords(exposureFolderPath(projectFolder, exposureName),
                                     folderSafeName(exposureName), stores, pages);
  read.unread.add(records.unread);
  read.layerCheck = std::move(records.layerCheck);
  read.layerDescription = std::move(records.layerDescription);

  read.unread.addRead(readSingleRecordFile(FileKind::Security, pages[Page::Security],
                                           projectFolder, exposureName));
  return read;
}

}  // namespace velda
