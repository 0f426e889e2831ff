#pragma once
// A single-record file read into its page the way the program can trust it:
// every line into its row, insane numbers ("1e308", "inf") left out, and
// lines past what the file format knows counted. What was not taken is
// worded for the user; the file itself is never touched.
#include <string>
#include <string_view>
#include <vector>

#include "base/page.h"
#include "store/page_grid.h"
#include "store/unread_report.h"

namespace velda {

struct FieldFileRead {
  int linesBeyondPage = 0;             // lines past the page's last row
  std::vector<int> refusedRows;        // number fields left empty
  UnreadReport unread;                 // German messages for the user
};

// Reads lines into rows 1.. of grid, the grid of page. fileShown names
// the file in messages; lines up to knownLines belong to the format even
// where the page has no row for them (the EDV number in line 32 of the site
// file), the rest are reported as not read.
FieldFileRead readFieldFile(const std::vector<std::string>& lines, PageGrid& grid, Page page,
                            std::string_view fileShown, int knownLines);

// The message for a file with fewer lines than its kind always has (a file
// cut short); empty when it has them all.
std::string fileCutShortMessage(std::string_view fileShown, std::size_t linesFound,
                                std::size_t linesOfKind);

// The message for lines of a file that no row could take.
std::string linesNotReadMessage(std::string_view fileShown, std::size_t count,
                                std::size_t lastLineRead);

}  // namespace velda
