#pragma once
// ".farbe" files: the preset lines of the colour picker, one per line, in
// Windows-1252. A damaged file is refused whole, so the list in memory never
// holds half of one.
#include <filesystem>
#include <string>
#include <vector>

#include "base/outcome.h"

namespace velda {

// More presets than anyone keeps by hand; a longer file is not a preset file.
inline constexpr std::size_t kMaxColourPresets = 1000;

// The name the presets are saved under: one ending in "far" gets "be".
std::filesystem::path colourPresetFileName(const std::filesystem::path& chosen);

// Writes the lines through a temporary file, replacing the old file.
Status saveColourPresets(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Every line of the file. Refused with a message naming file and line: a
// file that cannot be read, a byte Windows-1252 does not define or a control
// character, a line that is no preset line, more than kMaxColourPresets lines.
Result<std::vector<std::string>> loadColourPresets(const std::filesystem::path& path);

}  // namespace velda
