#pragma once
// The site file E.bst in the exposure folder: rows 1 to 30 of the site page as
// field lines. Reading it also fixes the exposure folder and picks up the
// values other parts of the program work with: ground level, exposure end
// depth, layer end depth and the EDV number of an optional line 32.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/page_grid.h"

namespace velda {

inline constexpr int kSiteFileLines = 30;
inline constexpr int kSiteEdvNumberLine = 32;

struct SiteDerivedValues {
  double groundLevel = 0.0;       // line 12 "GOK [mTN]"
  double exposureEndDepth = 0.0;  // line 24 "ENDTIEFE AUFSCHL."
  double layerEndDepth = 0.0;     // line 25 "ENDTIEFE SCHICHTEN"
  std::string edvNumber;          // code of line 32, shown in the profile head
};

struct SiteFileResult {
  std::filesystem::path exposureFolder;
  std::string safeExposureName;  // base name of every file of the exposure
  bool found = false;            // reading: the file existed
  bool written = false;          // writing: the file was replaced
  int linesBeyondPage = 0;       // reading: lines past the page's last row
  std::string error;             // German message; empty on success
  std::vector<std::string> unread;  // reading: what was read but not taken
};

// Creates the exposure folder when missing (the project folder must exist).
// In batch mode the folder is made but the file is not written. An empty
// exposure name is refused: it would put the file into the project folder.
SiteFileResult writeSiteFile(const PageGrid& page2, const std::filesystem::path& projectFolder,
                             std::string_view exposureName, bool batchMode);

// Empties the site page, then reads the file when it exists. The three numbers
// of derived change only where their line is not empty and its number was
// taken; the EDV number is emptied when the file has fewer than 32 lines or is
// missing.
SiteFileResult readSiteFile(PageGrid& page2, const std::filesystem::path& projectFolder,
                            std::string_view exposureName, SiteDerivedValues& derived);

// Row 25 "ENDTIEFE SCHICHTEN" shows the layer end depth in code and text.
void showLayerEndDepth(PageGrid& page2, double layerEndDepth);

}  // namespace velda
