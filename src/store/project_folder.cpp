/*
 * Builds paths below the data folder, converts between UTF-8 text and paths, lists project and
 * exposure folders, creates folders and checks a chosen data folder. Each path builder passes its
 * name through folderSafeName before joining it. listEntries hands back a single "|"-joined
 * string, which countExposures counts here and the list code splits apart. The filesystem calls
 * take an error_code; an error reads as "not there" or "nothing found", or becomes a failure
 * Status when a folder is created.
 */
#include "store/project_folder.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "base/folder_flush.h"
#include "store/folder_safe_name.h"

namespace velda {
namespace fs = std::filesystem;

fs::path pathFromUtf8(std::string_view utf8) {
  // Copying the bytes into a u8string makes the path read them as UTF-8 whatever the native narrow
  // encoding is.
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8FromPath(const fs::path& path) {
  const auto u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

fs::path projectFolderPath(const fs::path& dataFolder, std::string_view projectName) {
  return dataFolder / pathFromUtf8(folderSafeName(projectName));
}

fs::path projectFilePath(const fs::path& dataFolder, std::string_view projectName) {
  const auto safe = folderSafeName(projectName);
  // The safe name serves as both folder and file stem, so a project's file is always named after
  // its own folder.
  return dataFolder / pathFromUtf8(safe) / pathFromUtf8(safe + ".prj");
}

fs::path exposureFolderPath(const fs::path& projectFolder, std::string_view exposureName) {
  return projectFolder / pathFromUtf8(folderSafeName(exposureName));
}

fs::path exposureFilePath(const fs::path& projectFolder, std::string_view exposureName,
                          std::string_view extension) {
  const auto safe = folderSafeName(exposureName);
  return projectFolder / pathFromUtf8(safe) / pathFromUtf8(safe + std::string(extension));
}

std::string listEntries(const fs::path& parent, EntryKind kind) {
  // The marker file decides: folder "A" counts as a project only if "A/A.prj" exists, as an
  // exposure only if "A/A.bst" exists.
  const std::string markerExtension = kind == EntryKind::Project ? ".prj" : ".bst";
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(parent, ec);
  if (ec) return {};
  // An error in mid-listing stops the loop and keeps the names found up to then.
  for (const auto end = fs::directory_iterator(); it != end; it.increment(ec)) {
    if (ec) break;
    std::error_code typeError;
    // An entry whose type cannot be read counts as no folder and is skipped.
    if (!it->is_directory(typeError)) continue;
    const auto name = utf8FromPath(it->path().filename());
    if (name.find('.') != std::string::npos) continue;
    std::error_code existsError;
    // An existence check that fails skips the folder, as a missing marker does.
    if (!fs::exists(it->path() / pathFromUtf8(name + markerExtension), existsError)) continue;
    names.push_back(name);
  }
  // Sorted by plain byte comparison of the UTF-8 names, not by locale.
  std::sort(names.begin(), names.end());
  std::string entries;
  // Each name gets a leading bar: "A" and "B" give "|A|B", no names give "".
  for (const auto& name : names) entries += "|" + name;
  return entries;
}

int countExposures(const fs::path& projectFolder) {
  const auto entries = listEntries(projectFolder, EntryKind::Exposure);
  // Each listed name contributes its one leading bar, so "|A|B" counts 2.
  return static_cast<int>(std::count(entries.begin(), entries.end(), '|'));
}

bool folderExists(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

Status createFolderIfMissing(const fs::path& path) {
  if (folderExists(path)) return Status::success();
  const auto refused = [&](const std::string& reason) {
    return Status::failure("Der Ordner \"" + utf8FromPath(path) +
                           "\" kann nicht angelegt werden: " + reason);
  };
  std::error_code ec;
  // Creates only the last level; a missing parent gives an error code and a failure with the
  // platform's message.
  const bool created = fs::create_directory(path, ec);
  if (ec) return refused(ec.message());
  // The new folder's entry lives in its parent: without flushing that, a
  // power cut can take the folder and every file saved into it.
  if (created)
    if (auto error = flushFolder(containingFolder(path)); !error.empty()) return refused(error);
  return Status::success();
}

namespace {

bool endsWithPrj(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  // Compared case-insensitively, so "X.PRJ" also counts; a name shorter than four characters never
  // does.
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".prj";
}

bool holdsProjectFile(const fs::path& directory) {
  std::error_code ec;
  fs::directory_iterator it(directory, ec);
  if (ec) return false;
  for (const auto end = fs::directory_iterator(); it != end; it.increment(ec)) {
    if (ec) break;
    std::error_code typeError;
    // Folders are passed over, so a subfolder named "x.prj" does not block a data folder.
    if (it->is_directory(typeError)) continue;
    if (endsWithPrj(utf8FromPath(it->path().filename()))) return true;
  }
  return false;
}

}  // namespace

DataFolderChoice testDataFolder(const fs::path& directory) {
  const auto shown = utf8FromPath(directory);
  // A directory that cannot be read holds no project file here and is therefore accepted; the
  // label is then just its path.
  if (holdsProjectFile(directory)) return {false, shown + " enthält eine *.prj Datei!"};
  return {true, shown};
}

}  // namespace velda
