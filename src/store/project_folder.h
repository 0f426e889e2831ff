#pragma once
// The folder tree below the data folder: one folder per project, one folder
// per exposure inside it. Every path to a project or exposure is built from
// the folder-safe form of its name, whatever the name's source (typed on a
// page, chosen from a list, given on the command line), so a name can never
// lead out of the data folder.
#include <filesystem>
#include <string>
#include <string_view>

#include "base/outcome.h"

namespace velda {

// UTF-8 text <-> path, independent of the platform's native encoding.
std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string utf8FromPath(const std::filesystem::path& path);

// data folder / P, P the folder-safe project name.
std::filesystem::path projectFolderPath(const std::filesystem::path& dataFolder,
                                        std::string_view projectName);
// data folder / P / P.prj
std::filesystem::path projectFilePath(const std::filesystem::path& dataFolder,
                                      std::string_view projectName);
// project folder / E, E the folder-safe exposure name.
std::filesystem::path exposureFolderPath(const std::filesystem::path& projectFolder,
                                         std::string_view exposureName);
// project folder / E / E + extension (extension with its dot, e.g. ".bst").
std::filesystem::path exposureFilePath(const std::filesystem::path& projectFolder,
                                       std::string_view exposureName,
                                       std::string_view extension);

enum class EntryKind { Project, Exposure };

// "|"-joined names of the subfolders N of parent that hold N/N.prj (projects)
// or N/N.bst (exposures); folders whose name holds a "." are skipped. Empty
// when nothing is found or the parent cannot be read. Names come in name
// order so that lists stay stable from run to run.
std::string listEntries(const std::filesystem::path& parent, EntryKind kind);

// The number of exposures of a project: the entries of its exposure listing.
int countExposures(const std::filesystem::path& projectFolder);

bool folderExists(const std::filesystem::path& path);

// Creates only the last level; the parent must exist. Success also when the
// folder was there; a failure carries the platform's reason.
Status createFolderIfMissing(const std::filesystem::path& path);

// The directory chosen on the folder page: a directory that itself holds a
// project file cannot become the data folder.
struct DataFolderChoice {
  bool accepted = false;
  std::string statusLabel;
};
DataFolderChoice testDataFolder(const std::filesystem::path& directory);

}  // namespace velda
