#include "store/site_file.h"

#include <algorithm>

#include "dictionary/field_rows.h"
#include "store/field_file_read.h"
#include "store/field_line.h"
#include "store/folder_safe_name.h"
#include "store/project_folder.h"
#include "store/single_record_io.h"
#include "store/store_cell.h"

namespace velda {
namespace fs = std::filesystem;

namespace {
const char* const kSiteExtension = ".bst";

void takeNumber(const std::vector<std::string>& lines, const FieldFileRead& read, int lineNumber,
                double& value) {
  if (static_cast<int>(lines.size()) < lineNumber) return;
  const auto& refused = read.refusedRows;
  if (std::find(refused.begin(), refused.end(), lineNumber) != refused.end()) return;
  const auto& line = lines[lineNumber - 1];
  if (line.empty()) return;
  value = leadingNumber(parseFieldLine(line).code);
}
}  // namespace

void showLayerEndDepth(PageGrid& page2, double layerEndDepth) {
  const auto shown = formatTwoDecimals(layerEndDepth);
  page2.setCode(row::site::LayerEndDepth, shown);
  page2.setText(row::site::LayerEndDepth, shown);
}

SiteFileResult writeSiteFile(const PageGrid& page2, const fs::path& projectFolder,
                             std::string_view exposureName, bool batchMode) {
  SiteFileResult result;
  if (exposureName.empty()) {
    result.error = std::string(kNoExposureNameMessage);
    return result;
  }
  result.safeExposureName = folderSafeName(exposureName);
  result.exposureFolder = exposureFolderPath(projectFolder, exposureName);
  result.error = createFolderIfMissing(result.exposureFolder);
  if (!result.error.empty() || batchMode) return result;
  result.error = writeRecordLines(exposureFilePath(projectFolder, exposureName, kSiteExtension),
                                  fieldLines(page2, 1, kSiteFileLines));
  result.written = result.error.empty();
  return result;
}

SiteFileResult readSiteFile(PageGrid& page2, const fs::path& projectFolder,
                            std::string_view exposureName, SiteDerivedValues& derived) {
  SiteFileResult result;
  result.safeExposureName = folderSafeName(exposureName);
  result.exposureFolder = exposureFolderPath(projectFolder, exposureName);
  clearCodesAndTexts(page2, 1, page2.rowCount() - 1);
  derived.edvNumber.clear();
  if (exposureName.empty()) return result;

  const auto path = exposureFilePath(projectFolder, exposureName, kSiteExtension);
  auto file = readRecordLines(path);
  result.found = file.found;
  result.error = file.error;
  if (!file.found || !file.error.empty()) return result;

  auto read = readFieldFile(file.lines, page2, Page::Site, quotedPath(path), kSiteEdvNumberLine);
  result.linesBeyondPage = read.linesBeyondPage;
  takeNumber(file.lines, read, row::site::GroundLevelTarner, derived.groundLevel);
  takeNumber(file.lines, read, row::site::ExposureEndDepth, derived.exposureEndDepth);
  takeNumber(file.lines, read, row::site::LayerEndDepth, derived.layerEndDepth);
  result.unread = std::move(read.unread);
  if (static_cast<int>(file.lines.size()) >= kSiteEdvNumberLine) {
    derived.edvNumber = parseFieldLine(file.lines[kSiteEdvNumberLine - 1]).code;
  }
  return result;
}

}  // namespace velda
