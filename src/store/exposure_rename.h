#pragma once
// Renaming an exposure moves its folder and every file in it to the new
// name. The move never leaves a half state: the old folder is first renamed
// into a temporary sibling, its files are renamed there, and one final rename
// gives the folder its new name; whatever fails on the way is undone, so all
// files are where they were and the German message says why.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "store/page_grid.h"

namespace velda {

// Why the new name cannot become the exposure folder (no name, a character
// or name a folder cannot have, a folder of that name exists already);
// success when it can.
Status checkExposureRename(const std::filesystem::path& projectFolder, std::string_view oldName,
                           std::string_view newName);

// Moves the folder of oldName and its files to newName and writes the site
// file (page 2 holding the new name) into it. The data files and the
// drawings of the exposure (DXF and PDF) take the new base name; nothing is
// deleted. Other files move with the folder unchanged. The result names the
// drawings that were renamed (file names only).
Result<std::vector<std::filesystem::path>> renameExposure(
    const PageGrid& sitePage, const std::filesystem::path& projectFolder, std::string_view oldName,
    std::string_view newName, bool batchMode);

// What the user is told about renamed drawings: they carry the new name but
// still show the old designation. Empty when there were none.
std::string renamedDrawingsNote(const std::vector<std::filesystem::path>& drawings,
                                std::string_view oldName);

}  // namespace velda
