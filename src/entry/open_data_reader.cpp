#include "entry/open_data_reader.h"

#include <algorithm>

#include "dictionary/field_rows.h"
#include "entry/open_data_writer.h"
#include "entry/project_reference_choice.h"
#include "entry/report_to_user.h"
#include "store/exposure_files_read.h"
#include "store/project_file.h"
#include "store/store_cell.h"

namespace velda {

void openProject(EntrySession& s) {
  const auto read = readProjectFile(s.pages[Page::Project], s.open.dataFolder,
                                    s.open.projectName);
  if (!read) {
    s.dialogs.reportUnreadData(read.message());
    return;
  }
  tellUnread(s.dialogs, read->unread);
  if (s.state.batchMode) {
    // A drawing run writes no data file: the short sign is forced in memory
    // only, and the drawing says it was made from data that needed repair.
    // Only the window repairs the file, with the user there.
    if (read->shortSignForced && !read->damaged)
      s.dialogs.reportUnreadData(projectRepairedInMemoryMessage(s.open.dataFolder, *read));
  } else {
    // A damaged file is open with what could be read; a failed repair leaves
    // the old file as it was.
    tellFailure(s.dialogs, repairProjectFile(s.pages[Page::Project], s.open.dataFolder, *read)
                               .status());
  }
  s.open.projectName = read->folderName;
  s.open.exposureCounter = read->exposureCount;
  openProjectReference(s);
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
  const auto read =
      readExposureFiles(s.pages, s.stores, openProjectFolderOf(s), s.open.exposureName);
  s.memory.groundLevelTn = read.site.groundLevel;
  s.open.edvNumber = read.site.edvNumber;
  if (read.dynamicProbing) {
    // The probing page belongs to a dynamic probing only.
    s.memory.dynamicProbing = *read.dynamicProbing;
    s.window.tabVisible[Page::Probing] = *read.dynamicProbing;
  }
  s.state.deepestExposureDepth = deepestSectionDepth(s.pages[Page::Exposure]);
  s.status.layers = read.layerCheck.statusLine;
  s.layerDescription = read.layerDescription;
  tellUnread(s.dialogs, read.unread);
}

}  // namespace velda
