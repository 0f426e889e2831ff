/*
 * Moves an exposure folder as a whole into a per-project folder below the Papierkorb folder and
 * back, and counts what a folder holds for the question asked before deleting. Each move is one
 * fs::rename through moveFolder, so a failed move leaves the folder where it was; the functions
 * only check and choose the target first. Deleting picks a free name with a numbered suffix, while
 * restoring takes the name from the single .bst file inside the folder.
 */
#include "store/exposure_wastebin.h"

#include <system_error>
#include <vector>

#include "base/file_faults.h"
#include "store/project_folder.h"

namespace velda {
namespace fs = std::filesystem;
namespace {

std::string quoted(const fs::path& path) { return "\"" + utf8FromPath(path) + "\""; }

bool isDrawing(const fs::path& file) {
  std::string ending = utf8FromPath(file.extension());
  // Lower-cases ASCII letters only, so "Plan.PDF" counts as a drawing.
  for (char& c : ending)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return ending == ".dxf" || ending == ".pdf";
}

// One rename; a test can make it fail like the platform would.
std::error_code moveFolder(const fs::path& from, const fs::path& to) {
  // A nonzero value from injectedFileFault is returned as a generic error, and nothing is renamed.
  if (const int fault = injectedFileFault(FileStep::Rename); fault != 0)
    return std::error_code(fault, std::generic_category());
  std::error_code ec;
  // Callers check or choose a free target just before; this only renames.
  fs::rename(from, to, ec);
  return ec;
}

// The first free place for name in folder: name, "name (2)", "name (3)" …
fs::path freePlace(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path place = folder / pathFromUtf8(name);
  // Any entry, even a dangling link, counts as taken: with "B_1" and "B_1 (2)" present, the result
  // is "B_1 (3)".
  for (int n = 2; fs::exists(fs::symlink_status(place, ec)); ++n)
    place = folder / pathFromUtf8(name + " (" + std::to_string(n) + ")");
  return place;
}

// The folder-safe exposure name a folder's site file carries; empty when it
// holds no site file or more than one.
std::string siteFileStem(const fs::path& folder) {
  std::vector<std::string> stems;
  std::error_code ec;
  // An iteration error ends the loop quietly, keeping the stems found until then.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // The extension is compared exactly, so only a lower-case ".bst" counts.
    if (it->path().extension() == ".bst" && it->is_regular_file(ec))
      stems.push_back(utf8FromPath(it->path().stem()));
  }
  // Zero site files and several site files both give empty, which restore treats as no exposure.
  return stems.size() == 1 ? stems.front() : std::string();
}

}  // namespace

fs::path wastebinFolderOf(const fs::path& dataFolder, const fs::path& projectFolder) {
  // Example: data folder D and project folder D/P1 give D/Papierkorb/P1.
  return dataFolder / pathFromUtf8(std::string(kWastebinFolderName)) / projectFolder.filename();
}

ExposureFolderContents exposureFolderContents(const fs::path& exposureFolder) {
  ExposureFolderContents contents;
  std::error_code ec;
  // Recurses into subfolders. An error ends the count with what was found so far.
  for (fs::recursive_directory_iterator it(exposureFolder, ec), end; !ec && it != end;
       it.increment(ec)) {
    // Folders and other entries that are not regular files are not counted.
    if (!it->is_regular_file(ec)) continue;
    ++contents.files;
    if (isDrawing(it->path())) ++contents.drawings;
  }
  return contents;
}

Result<fs::path> moveExposureToWastebin(const fs::path& dataFolder, const fs::path& projectFolder,
                                        std::string_view exposureName) {
  constexpr const char* kNotDeleted = " Der Aufschluss wurde nicht gelöscht.";
  const fs::path folder = exposureFolderPath(projectFolder, exposureName);
  std::error_code ec;
  // An empty name is refused. symlink_status means a link to a folder is not taken as the exposure
  // folder.
  if (exposureName.empty() || !fs::is_directory(fs::symlink_status(folder, ec)))
    return Result<fs::path>::failure("Der Ordner " + quoted(folder) + " fehlt." + kNotDeleted);
  const fs::path wastebin = wastebinFolderOf(dataFolder, projectFolder);
  // Creates Papierkorb and the project folder below it as needed; folders that already exist are
  // fine.
  fs::create_directories(wastebin, ec);
  // Checks the error from create_directories first; is_directory then also rejects a plain file of
  // that name.
  if (ec || !fs::is_directory(wastebin, ec))
    return Result<fs::path>::failure("Der Papierkorb " + quoted(wastebin) +
                                     " kann nicht angelegt werden: " + ec.message() + "." +
                                     kNotDeleted);
  // In the Papierkorb the folder keeps its own name when that name is free, and otherwise gets the
  // next numbered suffix.
  const fs::path place = freePlace(wastebin, utf8FromPath(folder.filename()));
  if (auto moved = moveFolder(folder, place))
    return Result<fs::path>::failure("Der Ordner " + quoted(folder) +
                                     " kann nicht in den Papierkorb verschoben werden: " +
                                     moved.message() + "." + kNotDeleted);
  return place;
}

Result<fs::path> restoreExposureFromWastebin(const fs::path& deletedFolder,
                                             const fs::path& projectFolder) {
  constexpr const char* kNotRestored = " Der Aufschluss wurde nicht zurückgeholt.";
  // The name comes from the site file, not from the folder, so "B_1 (2)" holding "B_1.bst" goes
  // back as "B_1".
  const std::string name = siteFileStem(deletedFolder);
  if (name.empty())
    return Result<fs::path>::failure("Im Ordner " + quoted(deletedFolder) +
                                     " liegt kein Aufschluss (genau eine .bst-Datei)." +
                                     kNotRestored);
  std::error_code ec;
  if (!fs::is_directory(projectFolder, ec))
    return Result<fs::path>::failure("Der Projektordner " + quoted(projectFolder) + " fehlt." +
                                     kNotRestored);
  const fs::path target = projectFolder / pathFromUtf8(name);
  // Anything already there under that name stops the restore, so it never merges into or replaces
  // a folder.
  if (fs::exists(fs::symlink_status(target, ec)))
    return Result<fs::path>::failure("Im Projekt gibt es schon den Ordner " + quoted(target) +
                                     "." + kNotRestored);
  if (auto moved = moveFolder(deletedFolder, target))
    return Result<fs::path>::failure(quoted(deletedFolder) +
                                     " kann nicht zurückverschoben werden: " + moved.message() +
                                     "." + kNotRestored);
  return target;
}

}  // namespace velda
