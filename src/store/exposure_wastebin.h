#pragma once
// Deleting a whole exposure keeps it: its folder is moved, untouched, into
// the folder "Papierkorb" of the data folder, below a folder of the
// project's name, and can be moved back from there. A move inside the data
// folder is one rename, so the exposure is either in its project or in the
// Papierkorb, never half in both.
#include <filesystem>
#include <string>
#include <string_view>

#include "base/outcome.h"

namespace velda {

inline constexpr std::string_view kWastebinFolderName = "Papierkorb";

// data folder / "Papierkorb" / the project folder's name.
std::filesystem::path wastebinFolderOf(const std::filesystem::path& dataFolder,
                                       const std::filesystem::path& projectFolder);

// What the question before deleting names: how many files the exposure
// folder holds (subfolders included) and how many of them are drawings.
struct ExposureFolderContents {
  int files = 0;
  int drawings = 0;  // DXF and PDF files
};
ExposureFolderContents exposureFolderContents(const std::filesystem::path& exposureFolder);

// Moves the exposure folder into the Papierkorb of its project; when a
// deleted exposure of that name lies there already, the new one gets
// " (2)", " (3)" … after its name. The folder it now lies in, or why it
// could not be moved (then nothing has changed).
Result<std::filesystem::path> moveExposureToWastebin(const std::filesystem::path& dataFolder,
                                                     const std::filesystem::path& projectFolder,
                                                     std::string_view exposureName);

// Moves an exposure folder from the Papierkorb back into the project folder,
// under the name its site file (".bst") carries. The folder it now lies in,
// or why it could not be moved back (then nothing has changed).
Result<std::filesystem::path> restoreExposureFromWastebin(
    const std::filesystem::path& deletedFolder, const std::filesystem::path& projectFolder);

}  // namespace velda
