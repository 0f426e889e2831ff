#pragma once
// Renaming an exposure moves its folder and every file in it to the new
// name. The move never leaves a half state: the old folder is first renamed
// into a temporary sibling, its files are renamed there, and one final rename
// gives the folder its new name; whatever fails on the way is undone, so all
// files are where they were and the German message says why.
#include <filesystem>
#include <string_view>

#include "base/outcome.h"
#include "store/page_grid.h"

namespace velda {

// Why the new name cannot become the exposure folder (no name, a character
// or name a folder cannot have, a folder of that name exists already);
// success when it can.
Status checkExposureRename(const std::filesystem::path& projectFolder, std::string_view oldName,
                           std::string_view newName);

// Moves the folder of oldName and its files to newName and writes the site
// file (page 2 holding the new name) into it. The files of the exposure take
// the new base name; the drawings, which show the old name, are removed once
// everything else has moved. Other files move with the folder unchanged.
Status renameExposure(const PageGrid& sitePage, const std::filesystem::path& projectFolder,
                      std::string_view oldName, std::string_view newName, bool batchMode);

}  // namespace velda
