#include "shell/batch_open_check.h"

#include "store/project_folder.h"
#include "store/project_folder_lists.h"

namespace velda {
namespace fs = std::filesystem;

namespace {

// The site file marks an exposure, as in the exposure list.
constexpr const char* kSiteFileExtension = ".bst";

std::string quoted(const fs::path& path) { return "\"" + utf8FromPath(path) + "\""; }

// Why a data file cannot be opened; empty when it is a readable place for one.
std::string fileProblem(const fs::path& file, const std::string& what) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (status.type() == fs::file_type::not_found) {
    std::error_code ignored;
    if (fs::is_symlink(fs::symlink_status(file, ignored))) {
      return what + " " + quoted(file) + " ist ein Verweis auf eine Datei, die es nicht gibt.";
    }
    return what + " " + quoted(file) + " fehlt.";
  }
  // A link that leads in a circle, a folder without access, ...
  if (error) return what + " " + quoted(file) + " kann nicht geöffnet werden: " + error.message();
  if (!fs::is_regular_file(status)) return what + " " + quoted(file) + " ist keine Datei.";
  return {};
}

// A line break or another control character in a name from the command
// line names no folder the program ever made; cut at the break it could
// name another project's or exposure's files.
bool holdsControlCharacter(const std::string& name) {
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

constexpr const char* kControlCharacterReason =
    "der Name enthält einen Zeilenumbruch, einen Tabulator oder ein anderes Steuerzeichen.";

}  // namespace

std::string batchDataFolderProblem(const std::string& folder) {
  constexpr const char* kNothingDone = " Es wird nichts gelesen und nichts gezeichnet.";
  if (folder.empty()) return std::string("Kein Datenordner angegeben.") + kNothingDone;
  const fs::path path = pathFromUtf8(folder);
  std::error_code error;
  if (!fs::is_directory(path, error)) {
    return "Datenordner " + quoted(path) + " nicht gefunden." + kNothingDone;
  }
  const DataFolderChoice choice = testDataFolder(path);
  if (!choice.accepted) return "Datenordner abgelehnt: " + choice.statusLabel + kNothingDone;
  return {};
}

std::string batchExposureProblem(const fs::path& dataFolder, const std::string& project,
                                 const std::string& exposure) {
  if (project.empty()) return "Kein Projekt angegeben.";
  const std::string projectNotFound = "Projekt \"" + project + "\" nicht gefunden: ";
  // The entry that starts a new project would be chosen as one.
  if (holdsControlCharacter(project)) return projectNotFound + kControlCharacterReason;
  if (project == kNewProjectEntry) {
    return projectNotFound + "der Name steht in der Auswahlliste für ein neues Projekt.";
  }
  if (const auto problem = fileProblem(projectFilePath(dataFolder, project), "Die Projektdatei");
      !problem.empty()) {
    return projectNotFound + problem;
  }
  if (exposure.empty()) return "Kein Aufschluss angegeben (Projekt \"" + project + "\").";
  const std::string exposureNotFound =
      "Aufschluss \"" + exposure + "\" im Projekt \"" + project + "\" nicht gefunden: ";
  if (holdsControlCharacter(exposure)) return exposureNotFound + kControlCharacterReason;
  if (exposure == kNewExposureEntry) {
    return exposureNotFound + "der Name steht in der Auswahlliste für einen neuen Aufschluss.";
  }
  const fs::path projectFolder = projectFolderPath(dataFolder, project);
  if (const auto problem = fileProblem(exposureFilePath(projectFolder, exposure, kSiteFileExtension),
                                       "Die Bohrstellendatei");
      !problem.empty()) {
    return exposureNotFound + problem;
  }
  return {};
}

}  // namespace velda
