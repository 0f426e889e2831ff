/*
 * Writes and reads the exposure file of an exposure, whose lines are the exposure rows of the
 * page. Reading clears those rows first, then fills them from the file. It sets the
 * dynamic-probing marker only from the exposure-type rows. A missing file or a read error returns
 * before the marker is touched.
 */
#include "store/exposure_file.h"

#include <algorithm>
#include <array>

#include "store/field_file_read.h"
#include "store/field_line.h"
#include "store/project_folder.h"
#include "store/single_record_io.h"

namespace velda {
namespace {
const char* const kExposureExtension = ".auf";
// Codes are compared as strings, so "051" or "51.0" do not match.
constexpr std::array<std::string_view, 7> kProbingTypes{"51", "52", "53", "54", "55", "56", "57"};
}  // namespace

bool isProbingExposureType(std::string_view code) {
  return std::find(kProbingTypes.begin(), kProbingTypes.end(), code) != kProbingTypes.end();
}

std::string writeExposureFile(const PageGrid& page3, const std::filesystem::path& projectFolder,
                              std::string_view exposureName) {
  // An empty name gives the no-name message and writes nothing.
  if (exposureName.empty()) return std::string(kNoExposureNameMessage);
  return writeRecordLines(exposureFilePath(projectFolder, exposureName, kExposureExtension),
                          fieldLines(page3, 1, kExposureFileLines));
}

ExposureReadResult readExposureFile(PageGrid& page3, const std::filesystem::path& projectFolder,
                                    std::string_view exposureName) {
  ExposureReadResult result;
  // Clearing comes before the name check, so an empty name still leaves the rows blank.
  clearCodesAndTexts(page3, 1, kExposureFileLines);
  if (exposureName.empty()) return result;
  const auto path = exposureFilePath(projectFolder, exposureName, kExposureExtension);
  auto file = readRecordLines(path);
  result.found = file.found;
  result.error = file.error;
  // found and error are kept, so the caller can tell a missing file from an unreadable one.
  if (!file.found || !file.error.empty()) return result;

  auto read =
      readFieldFile(file.lines, page3, Page::Exposure, quotedPath(path), kExposureFileLines);
  result.linesBeyondPage = read.linesBeyondPage;
  result.unread = std::move(read.unread);
  result.dynamicProbing = false;
  // Only the exposure-type rows (6k+3) name a probing: a core or hole
  // diameter of 51 to 57 mm in the same file must not make a drilling a probing.
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    // Example: index 2 is row 3, and 3 % 6 == 3, so its code is checked; so are rows 9, 15 and so
    // on, and no other rows.
    const std::size_t row = i + 1;
    if (row % 6 == 3 && isProbingExposureType(parseFieldLine(file.lines[i]).code))
      result.dynamicProbing = true;
  }
  return result;
}

}  // namespace velda
