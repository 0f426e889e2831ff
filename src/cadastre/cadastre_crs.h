#pragma once
// The coordinate system of a cadastre export: given on the command line,
// else the setting of the data folder, else EPSG:31256 (MGI / Austria GK
// East), which fits the coordinates the site page records.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/outcome.h"

namespace velda {

inline constexpr int kDefaultEpsg = 31256;
// A plain-text file in the data folder: its first line that is neither
// empty nor starts with "#" names the system, e.g. "EPSG:31255".
inline constexpr const char* kCrsSettingFile = "kataster_crs.txt";

// "EPSG:NNNN" (any case, blanks around it) to its number; nullopt otherwise.
std::optional<int> epsgCode(std::string_view text);

// The EPSG code the export uses; a failure names a malformed command-line
// value or setting file.
Result<int> chooseEpsg(const std::optional<std::string>& commandLine,
                       const std::filesystem::path& dataFolder);

}  // namespace velda
