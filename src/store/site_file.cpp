/*
 * Writes and reads the site file of an exposure through the shared single-record routines, and
 * after a read lifts three depths and the EDV number out of the raw lines into SiteDerivedValues.
 * Writing first refuses an empty exposure name and then makes the exposure folder, so the folder
 * exists even in batch mode, where the file itself is skipped. A depth is taken only from a line
 * that exists, is not empty and was not refused, so a missing or refused value leaves the caller's
 * earlier number in place.
 */
#include "store/site_file.h"

#include <algorithm>

#include "dictionary/field_rows.h"
#include "store/field_line.h"
#include "store/project_folder.h"
#include "store/single_record_io.h"
#include "store/store_cell.h"

namespace velda {
namespace fs = std::filesystem;

namespace {

// Line numbers count from 1, so the line sits at index lineNumber - 1. A refused row leaves value
// as it was rather than taking the number of the refused text.
void takeNumber(const SingleRecordRead& read, int lineNumber, double& value) {
  const auto& lines = read.lines;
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

Status writeSiteFile(const PageGrid& page2, const fs::path& projectFolder,
                     std::string_view exposureName, bool batchMode) {
  // Refused before any folder is created, so nothing reaches the disk.
  if (exposureName.empty()) return Status::failure(std::string(kNoExposureNameMessage));
  if (auto made = createFolderIfMissing(exposureFolderPath(projectFolder, exposureName)); !made)
    return made;
  // Batch mode stops only after the folder exists.
  if (batchMode) return Status::success();
  return writeSingleRecordFile(FileKind::Site, page2, projectFolder, exposureName);
}

Result<SingleRecordRead> readSiteFile(PageGrid& page2, const fs::path& projectFolder,
                                      std::string_view exposureName, SiteDerivedValues& derived) {
  // Emptied first, so a failed read, a missing file or one shorter than 32 lines leaves no EDV
  // number from an earlier exposure.
  derived.edvNumber.clear();
  auto read = readSingleRecordFile(FileKind::Site, page2, projectFolder, exposureName);
  // A failure or a missing file is handed back as it is, with the three depths untouched.
  if (!read || !read->found) return read;
  takeNumber(*read, row::site::GroundLevelTarner, derived.groundLevel);
  takeNumber(*read, row::site::ExposureEndDepth, derived.exposureEndDepth);
  takeNumber(*read, row::site::LayerEndDepth, derived.layerEndDepth);
  // The EDV line is taken even when empty, and without the refused-row check that the depths go
  // through.
  if (static_cast<int>(read->lines.size()) >= kSiteEdvNumberLine)
    derived.edvNumber = parseFieldLine(read->lines[kSiteEdvNumberLine - 1]).code;
  return read;
}

}  // namespace velda
