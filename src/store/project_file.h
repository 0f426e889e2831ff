#pragma once
// The project file P.prj in the project folder: 14 field lines of the project
// page. Line 1 repeats the short sign of line 2 (row 1 is the project choice
// and is not stored), line 14 the number of exposures.
#include <filesystem>
#include <string>
#include <string_view>
#include "base/outcome.h"
#include "store/page_grid.h"
#include "store/unread_report.h"

namespace velda {

inline constexpr int kProjectFileLines = 14;
inline constexpr const char* kDefaultClient = "ZK 41 Orvendal";

// Empties codes and texts, locks the short sign of an existing project
// (row 2 loses its type letter) and puts the default client into row 6.
void clearProjectPage(PageGrid& page1);

// Nothing happens for an empty project name. The project folder is created
// when missing (the data folder must exist).
Status writeProjectFile(const PageGrid& page1, const std::filesystem::path& dataFolder,
                        std::string_view projectName);

struct ProjectFileRead {
  std::filesystem::path projectFolder;
  std::string folderName;         // the project name the page now carries
  int exposureCount = 0;
  bool shortSignForced = false;   // lines 1/2 differed from the folder name
  bool damaged = false;           // the file may not be rewritten
  UnreadReport unread;            // the damage, worded for the user
};

// Opens the project named by its folder and writes nothing. The short sign
// in rows 1 and 2 of the page is forced to the folder name; row 14 gets the
// current number of exposures. A failure when the file is missing or
// unreadable: nothing was opened.
Result<ProjectFileRead> readProjectFile(PageGrid& page1, const std::filesystem::path& dataFolder,
                                        std::string_view projectName);

enum class ProjectRepair { NotNeeded, Rewritten };

// What opening a project in the program does after reading: an intact file
// whose short sign was forced to its folder's name is rewritten from the
// page at once; a damaged one is left exactly as it is (the read reported
// it). A failed write leaves the old file as it was.
Result<ProjectRepair> repairProjectFile(const PageGrid& page1,
                                        const std::filesystem::path& dataFolder,
                                        const ProjectFileRead& read);

// What a run that may not write says instead of repairing: the file names
// another short sign than its folder, the folder's name was taken in memory
// and the file left as it is.
std::string projectRepairedInMemoryMessage(const std::filesystem::path& dataFolder,
                                           const ProjectFileRead& read);

}  // namespace velda
