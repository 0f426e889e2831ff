#pragma once
// The single-record files of an exposure: rows 1.. of one page as field
// lines, in the exposure folder under the exposure's folder-safe name. The
// kinds differ only in the table below, so one reader and one writer serve
// them all; the site and exposure files add what they pick up on the way.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "base/page.h"
#include "store/file_kind.h"
#include "store/page_grid.h"
#include "store/unread_report.h"

namespace velda {

struct SingleRecordFormat {
  FileKind kind;
  std::string_view extension;  // with its dot
  Page page;                   // the page the file holds
  int fileLines;               // rows 1..fileLines are written
  // Lines up to here belong to the format even where the page has no row
  // for them (the EDV number in line 32 of the site file).
  int knownLines;
  // Reading empties every row of the page first, not only the file's rows.
  bool clearsWholePage;
};

// clang-format off
inline constexpr std::array<SingleRecordFormat, 3> kSingleRecordFormats = {{
  // kind               ext    page          lines known whole page
  {FileKind::Site,      ".bst", Page::Site,      30,  32, true},
  {FileKind::Exposure,  ".auf", Page::Exposure, 120, 120, false},
  {FileKind::Security,  ".abs", Page::Security,  11,  11, false},
}};
// clang-format on

// The format of a kind of the table; the other kinds are no single-record
// files of an exposure and must not be asked for.
const SingleRecordFormat& singleRecordFormat(FileKind kind);

// project folder / E / E + the kind's ending.
std::filesystem::path singleRecordFilePath(FileKind kind,
                                           const std::filesystem::path& projectFolder,
                                           std::string_view exposureName);

// Replaces the file with the page's rows; refused for an empty exposure name,
// which would put the file into the project folder itself.
Status writeSingleRecordFile(FileKind kind, const PageGrid& page,
                             const std::filesystem::path& projectFolder,
                             std::string_view exposureName);

struct SingleRecordRead {
  bool found = false;              // the file existed
  std::vector<std::string> lines;  // as read, for values past the page's rows
  int linesBeyondPage = 0;         // lines past the page's last row
  std::vector<int> refusedRows;    // number fields left empty
  UnreadReport unread;             // what was read but not taken
};

// Empties the page's rows, then reads the file when it exists (nothing for
// an empty exposure name). A failure when the file exists but cannot be
// read; the page then stays empty.
Result<SingleRecordRead> readSingleRecordFile(FileKind kind, PageGrid& page,
                                              const std::filesystem::path& projectFolder,
                                              std::string_view exposureName);

}  // namespace velda
