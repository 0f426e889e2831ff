/*
 * Writes and reads rows 1 to 11 of the security page as field lines in the exposure's .abs file
 * under the project folder.
 */
#include "store/security_file.h"

#include "store/field_file_read.h"
#include "store/field_line.h"
#include "store/project_folder.h"
#include "store/single_record_io.h"

namespace velda {
namespace {
const char* const kSecurityExtension = ".abs";
}

std::string writeSecurityFile(const PageGrid& page10, const std::filesystem::path& projectFolder,
                              std::string_view exposureName) {
  // With no exposure name, the message is returned and nothing is written.
  if (exposureName.empty()) return std::string(kNoExposureNameMessage);
  return writeRecordLines(exposureFilePath(projectFolder, exposureName, kSecurityExtension),
                          fieldLines(page10, 1, kSecurityFileLines));
}

SecurityReadResult readSecurityFile(PageGrid& page10, const std::filesystem::path& projectFolder,
                                    std::string_view exposureName) {
  SecurityReadResult result;
  // The rows are emptied before any check, so an empty name, a missing file or a failed read
  // leaves them empty.
  clearCodesAndTexts(page10, 1, kSecurityFileLines);
  if (exposureName.empty()) return result;
  const auto path = exposureFilePath(projectFolder, exposureName, kSecurityExtension);
  auto file = readRecordLines(path);
  result.found = file.found;
  result.error = file.error;
  // An existing file that cannot be read returns with found and error set, and nothing is taken
  // onto the page.
  if (!file.found || !file.error.empty()) return result;
  auto read =
      readFieldFile(file.lines, page10, Page::Security, quotedPath(path), kSecurityFileLines);
  result.linesBeyondPage = read.linesBeyondPage;
  result.unread = std::move(read.unread);
  return result;
}

}  // namespace velda
