#pragma once
// The project file P.prj in the project folder: 14 field lines of the project
// page. Line 1 repeats the short sign of line 2 (row 1 is the project choice
// and is not stored), line 14 the number of exposures.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/field_rows.h"
#include "store/page_grid.h"

namespace velda {

inline constexpr int kProjectFileLines = 14;
inline constexpr const char* kDefaultClient = "ZK 41 Orvendal";

// Empties codes and texts, locks the short sign of an existing project
// (row 2 loses its type letter) and puts the default client into row 6.
void clearProjectPage(PageGrid& page1);

struct ProjectWriteResult {
  bool written = false;
  std::filesystem::path projectFolder;
  std::string error;  // German message; empty on success
};

// Nothing happens for an empty project name. The project folder is created
// when missing (the data folder must exist).
ProjectWriteResult writeProjectFile(const PageGrid& page1, const std::filesystem::path& dataFolder,
                                    std::string_view projectName);

struct ProjectReadResult {
  std::filesystem::path projectFolder;
  std::string folderName;     // the project name the file now carries
  bool repaired = false;      // lines 1/2 were forced to the folder name and rewritten
  int exposureCount = 0;
  std::string error;          // the file is missing or unreadable; nothing was opened
  std::vector<std::string> unread;  // the file is damaged: read, but not repaired
  std::string repairError;    // the repair could not be written; the old file stays
};

// Opens the project named by its folder. The short sign in lines 1 and 2 is
// forced to the folder name; when it differed, an intact file is rewritten at
// once, a damaged one is reported and left exactly as it is. Row 14 then gets
// the current number of exposures.
ProjectReadResult readProjectFile(PageGrid& page1, const std::filesystem::path& dataFolder,
                                  std::string_view projectName);

}  // namespace velda
