#pragma once
// The file side shared by the single-record readers and writers: the lines of
// a file (missing, readable or failing) and the refusal of anything the file
// format cannot carry before a single byte is written.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"

namespace velda {

// Files of an exposure are named after it; without a name they would land in
// the project folder itself.
inline constexpr std::string_view kNoExposureNameMessage =
    "Ohne Aufschlussbezeichnung können die Dateien des Aufschlusses nicht gespeichert werden.";

struct RecordLines {
  bool found = false;              // false: the file does not exist
  std::vector<std::string> lines;  // UTF-8, without line ends
};

// A failure when the file exists but cannot be read.
Result<RecordLines> readRecordLines(const std::filesystem::path& path);

// The file as messages name it: its path in double quotes.
std::string quotedPath(const std::filesystem::path& path);

// A character outside Windows-1252 or a line break inside a value is refused
// with a German message and nothing is written; a failure of the file system
// leaves the old file as it was and gives the platform's reason.
Status writeRecordLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace velda
