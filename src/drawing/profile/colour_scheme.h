#pragma once
// Colour scheme files ("*.ini", Windows-1252): lines that name a colour group
// by its scheme key followed by a DXF colour number ("-OLIV_62") set that
// group's colour. The program only reads them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "drawing/profile/group_colours.h"

namespace velda {

// What the label below the file list shows once a scheme is loaded.
inline constexpr std::string_view kSchemeLoaded = "Schema übernommen.";

// Applies the lines in order. In each line the keys are tested in group
// order; a key found cuts the line after its first "_" and the rest must be
// an integer from 0 to 256, the group's new colour. Lines without a key are
// ignored; the last line for a group wins. A rest that is no integer, or a
// colour number outside 0 to 256, stops the loading with a message naming
// the file and the line; the colours of the lines before it stay set.
Status applyColourScheme(const std::vector<std::string>& lines, std::string_view fileName,
                         GroupColours& colours);

// Reads the file and applies it. An empty path (no file chosen yet) does
// nothing; a file that cannot be read changes nothing and reports why.
Status loadColourScheme(const std::filesystem::path& path, GroupColours& colours);

}  // namespace velda
