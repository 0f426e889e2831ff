/*
 * Moves the project page to and from the project file of a project folder. readProjectFile clears
 * the page, reads the lines, notes damage, forces the short sign to the folder-safe name and puts
 * in the live exposure count; the ProjectFileRead it returns is the state that repairProjectFile
 * and projectRepairedInMemoryMessage later decide from. writeProjectFile creates the project
 * folder before writing. Call readProjectFile first: the other two only act on what it recorded.
 */
#include "store/project_file.h"

#include "dictionary/field_rows.h"
#include "store/field_line.h"
#include "store/folder_safe_name.h"
#include "store/project_file_check.h"
#include "store/project_folder.h"
#include "store/single_record_io.h"

namespace velda {
namespace fs = std::filesystem;

void clearProjectPage(PageGrid& page1) {
  clearCodesAndTexts(page1, 1, page1.rowCount() - 1);
  page1.setType(row::project::ShortName, {});
  page1.setText(row::project::Client, kDefaultClient);
}

Status writeProjectFile(const PageGrid& page1, const fs::path& dataFolder,
                        std::string_view projectName) {
  if (projectName.empty()) return Status::success();
  // The folder comes first because the file is written into it; if it cannot be made, no file is
  // touched.
  if (auto made = createFolderIfMissing(projectFolderPath(dataFolder, projectName)); !made)
    return made;
  std::vector<std::string> lines{fieldLine(page1, row::project::ShortName)};
  for (auto& line : fieldLines(page1, 2, kProjectFileLines)) lines.push_back(std::move(line));
  return writeRecordLines(projectFilePath(dataFolder, projectName), lines);
}

Result<ProjectFileRead> readProjectFile(PageGrid& page1, const fs::path& dataFolder,
                                        std::string_view projectName) {
  ProjectFileRead result;
  clearProjectPage(page1);
  // Through the folder-safe name: a name from the command line must not
  // reach a folder outside the data folder.
  result.folderName = folderSafeName(projectName);
  // projectFolderPath applies folderSafeName itself, so this folder and folderName always name the
  // same project.
  result.projectFolder = projectFolderPath(dataFolder, projectName);
  // The default client of a cleared page must not survive into a project.
  clearCodesAndTexts(page1, 1, page1.rowCount() - 1);

  const auto path = projectFilePath(dataFolder, projectName);
  auto file = readRecordLines(path);
  if (!file) return file.status();
  // On this failure the page has already been cleared, so a failed open leaves an empty page.
  if (!file->found) return Status::failure("Die Projektdatei \"" + utf8FromPath(path) + "\" fehlt.");
  // The page is filled even from a damaged file; the damage check only decides the flag and the
  // message, not whether the read succeeds.
  readFieldLines(file->lines, page1);
  const std::string damage = projectFileDamage(file->lines);
  result.damaged = !damage.empty();
  if (result.damaged)
    result.unread.add("Die Projektdatei " + quotedPath(path) + " ist beschädigt (" + damage +
                      ") und bleibt unverändert; gelesen wurde nur, was lesbar war.");

  // Any differing row is overwritten, an empty one included: with folder "B12" and a file saying
  // "B13", both rows get code and text "B12" and shortSignForced is set.
  for (int row : {row::project::SelectProject, row::project::ShortName}) {
    if (page1.code(row) == result.folderName) continue;
    page1.setCode(row, result.folderName);
    page1.setText(row, result.folderName);
    result.shortSignForced = true;
  }
  // The type changes only when the file carried a count; the count itself is replaced just below
  // either way.
  if (!page1.code(row::project::ExposureCount).empty())
    page1.setType(row::project::ExposureCount, ".");

  // The count comes from the exposure folders on disk, not from the file: a file saying 3 beside 5
  // listed exposures shows 5, and this neither forces nor damages anything.
  result.exposureCount = countExposures(result.projectFolder);
  const auto count = std::to_string(result.exposureCount);
  page1.setCode(row::project::ExposureCount, count);
  page1.setText(row::project::ExposureCount, count);
  return result;
}

Result<ProjectRepair> repairProjectFile(const PageGrid& page1, const fs::path& dataFolder,
                                        const ProjectFileRead& read) {
  // Only an intact file is rewritten: 14 lines would replace whatever is
  // left of a damaged one.
  if (!read.shortSignForced || read.damaged) return ProjectRepair::NotNeeded;
  // Written under read.folderName, so the file goes back into the folder it was read from.
  if (auto written = writeProjectFile(page1, dataFolder, read.folderName); !written) return written;
  return ProjectRepair::Rewritten;
}

std::string projectRepairedInMemoryMessage(const fs::path& dataFolder,
                                           const ProjectFileRead& read) {
  // Only builds text from the read; nothing on disk is checked or changed.
  return "Die Projektdatei " + quotedPath(projectFilePath(dataFolder, read.folderName)) +
         " nennt ein anderes Projekt-Kurzzeichen als ihr Ordner; für diese Zeichnung gilt \"" +
         read.folderName +
         "\". Die Datei bleibt unverändert; berichtigt wird sie beim Öffnen im Programmfenster.";
}

}  // namespace velda
