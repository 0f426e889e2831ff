#include "entry/open_data_reader.h"

#include <algorithm>

#include "dictionary/field_rows.h"
#include "entry/open_data_writer.h"
#include "store/exposure_file.h"
#include "store/folder_safe_name.h"
#include "store/project_file.h"
#include "store/project_folder.h"
#include "store/security_file.h"
#include "store/site_file.h"
#include "store/store_cell.h"
#include "store/record_store_open.h"
#include "store/unread_report.h"

namespace velda {
namespace {

// A reader's error and what it could not take: the pages hold only what was read.
template <typename ReadResult>
void tell(EntrySession& s, const ReadResult& result) {
  reportUnread(s.dialogs, result.error, result.unread);
}

}  // namespace

void openProject(EntrySession& s) {
  const auto result = readProjectFile(s.pages[Page::Project], s.open.dataFolder,
                                      s.open.projectName);
  tell(s, result);
  if (!result.error.empty()) return;
  // A damaged file is open with what could be read; a failed repair leaves
  // the old file as it was.
  if (!result.repairError.empty()) s.dialogs.showMessage(MessageIcon::Error, result.repairError);
  s.open.projectName = result.folderName;
  s.open.exposureCounter = result.exposureCount;
}

double deepestSectionDepth(const PageGrid& exposurePage) {
  using namespace row::exposure;
  double deepest = 0.0;
  for (int section = 1; section <= Sections; ++section) {
    const std::string& code = exposurePage.code(inSection(section, DepthTo));
    if (!code.empty()) deepest = std::max(deepest, leadingNumber(code));
  }
  return deepest;
}

void openExposure(EntrySession& s) {
  const auto projectFolder = openProjectFolderOf(s);
  const std::string& name = s.open.exposureName;

  SiteDerivedValues derived;
  const auto site = readSiteFile(s.pages[Page::Site], projectFolder, name, derived);
  tell(s, site);
  s.memory.groundLevelTn = derived.groundLevel;
  s.open.edvNumber = derived.edvNumber;

  const auto exposure = readExposureFile(s.pages[Page::Exposure], projectFolder, name);
  tell(s, exposure);
  if (exposure.dynamicProbing) s.memory.dynamicProbing = *exposure.dynamicProbing;
  s.state.deepestExposureDepth = deepestSectionDepth(s.pages[Page::Exposure]);

  const auto records = openExposureRecords(openExposureFolderOf(s), folderSafeName(name), s.stores,
                                           s.pages, s.dialogs);
  s.status.layers = records.layerCheck.statusLine;
  s.layerDescription = records.layerDescription;
  tell(s, readSecurityFile(s.pages[Page::Security], projectFolder, name));
}

}  // namespace velda
