/*
 * Reads and writes the site, exposure and security pages as single-record files, all driven by the
 * format table. The table gives the extension, the lines written, the lines known to the format
 * and whether reading empties the whole page. Reading clears first, then reads the lines and hands
 * them to readFieldFile. It adds a note when the file has fewer lines than the format writes.
 */
#include "store/single_record_file.h"

#include <algorithm>

#include "store/field_file_read.h"
#include "store/field_line.h"
#include "store/project_folder.h"
#include "store/single_record_io.h"

namespace velda {

const SingleRecordFormat& singleRecordFormat(FileKind kind) {
  const auto found = std::find_if(kSingleRecordFormats.begin(), kSingleRecordFormats.end(),
                                  [kind](const SingleRecordFormat& f) { return f.kind == kind; });
  // A kind not in the table falls back to the first entry, the site format.
  return found != kSingleRecordFormats.end() ? *found : kSingleRecordFormats.front();
}

std::filesystem::path singleRecordFilePath(FileKind kind,
                                           const std::filesystem::path& projectFolder,
                                           std::string_view exposureName) {
  return exposureFilePath(projectFolder, exposureName, singleRecordFormat(kind).extension);
}

Status writeSingleRecordFile(FileKind kind, const PageGrid& page,
                             const std::filesystem::path& projectFolder,
                             std::string_view exposureName) {
  // Writing with an empty name is refused before any path is built.
  if (exposureName.empty()) return Status::failure(std::string(kNoExposureNameMessage));
  return writeRecordLines(singleRecordFilePath(kind, projectFolder, exposureName),
                          fieldLines(page, 1, singleRecordFormat(kind).fileLines));
}

Result<SingleRecordRead> readSingleRecordFile(FileKind kind, PageGrid& page,
                                              const std::filesystem::path& projectFolder,
                                              std::string_view exposureName) {
  const auto& format = singleRecordFormat(kind);
  // The site format clears rows 1 to rowCount - 1; the others clear only their file lines, for
  // example 11 for security.
  clearCodesAndTexts(page, 1, format.clearsWholePage ? page.rowCount() - 1 : format.fileLines);
  SingleRecordRead result;
  if (exposureName.empty()) return result;
  const auto path = singleRecordFilePath(kind, projectFolder, exposureName);
  auto file = readRecordLines(path);
  // A read failure is returned as the result's status, and the page stays cleared.
  if (!file) return file.status();
  result.found = file->found;
  if (!result.found) return result;
  auto read = readFieldFile(file->lines, page, format.page, quotedPath(path), format.knownLines);
  // A non-empty message means the file has fewer lines than the format writes, and it is added to
  // the unread report.
  if (auto cut = fileCutShortMessage(quotedPath(path), file->lines.size(),
                                     static_cast<std::size_t>(format.fileLines));
      !cut.empty())
    read.unread.add(std::move(cut));
  // The raw lines are kept so callers can pick up values past the page's rows.
  result.lines = std::move(file->lines);
  result.linesBeyondPage = read.linesBeyondPage;
  result.refusedRows = std::move(read.refusedRows);
  result.unread = std::move(read.unread);
  return result;
}

}  // namespace velda
