/*
 * Builds the pages and record stores of one exposure without the window. It installs the field
 * dictionary for the chosen mode, reads the project file, and then reads the exposure's files.
 * Unread parts of every file are gathered into one report in reading order.
 */
#include "entry/exposure_read_only_open.h"

#include "dictionary/field_dictionary.h"
#include "dictionary/field_rows.h"
#include "store/exposure_files_read.h"
#include "store/project_file.h"
#include "store/project_folder.h"
#include "store/single_record_file.h"
#include "store/single_record_io.h"

namespace velda {

Result<OpenedExposure> openExposureReadOnly(const std::filesystem::path& dataFolder,
                                            std::string_view projectName,
                                            std::string_view exposureName, bool bgkMode) {
  OpenedExposure opened;
  // The dictionary is installed first so that the files are read into pages whose rows are already
  // defined.
  installFieldDictionary(buildFieldDictionary(bgkMode, false), opened.pages);
  const auto project = readProjectFile(opened.pages[Page::Project], dataFolder, projectName);
  if (!project) return project.status();
  // The exposure name is checked only after the project file, so a missing project is reported
  // first.
  if (exposureName.empty()) return Result<OpenedExposure>::failure("Kein Aufschluss angegeben.");
  opened.exposureCount = project->exposureCount;
  opened.unread.add(project->unread);

  auto files =
      readExposureFiles(opened.pages, opened.stores, project->projectFolder, exposureName);
  // Only a missing site file makes the open fail; other unread files only add to the report.
  if (!files.siteFound) {
    const auto site = singleRecordFilePath(FileKind::Site, project->projectFolder, exposureName);
    return Result<OpenedExposure>::failure("Die Bohrstellendatei " + quotedPath(site) +
                                           " fehlt.");
  }
  opened.site = std::move(files.site);
  opened.dynamicProbing = files.dynamicProbing;
  opened.layerCheck = std::move(files.layerCheck);
  opened.layerDescription = std::move(files.layerDescription);
  opened.unread.add(files.unread);
  return opened;
}

}  // namespace velda
