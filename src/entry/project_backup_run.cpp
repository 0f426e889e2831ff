/*
 * Copies the open project into a folder chosen by the user and turns the copy steps into the lines
 * of the copy list. The run stops without a result when no project is open, when the folder choice
 * is cancelled, when the target is unsuitable, when replacing an existing backup is declined, or
 * when the copy fails.
 */
#include "entry/project_backup_run.h"

#include "entry/open_data_writer.h"
#include "entry/report_to_user.h"
#include "store/project_backup.h"
#include "store/project_folder.h"

namespace velda {
namespace {

std::string askReplace(const std::filesystem::path& folder) {
  return "Im Zielordner gibt es schon \"" + utf8FromPath(folder) +
         "\". Wollen Sie diese Sicherung durch die neue ersetzen?";
}

}  // namespace

BackupRunResult runProjectBackup(EntrySession& s) {
  const auto projectFolder = openProjectFolderOf(s);
  if (s.open.projectName.empty()) {
    s.dialogs.showMessage(MessageIcon::Error, "kein Projekt ausgewählt");
    return {};
  }
  // The folder dialog opens on the parent of the project folder.
  const auto chosen = s.dialogs.chooseFolder(
      {"Zielordner für die Sicherung", "", utf8FromPath(projectFolder.parent_path())});
  if (!chosen) return {};
  const auto target = pathFromUtf8(*chosen);
  // tellFailure reports a failed status to the user, and a false return ends the run with an
  // empty, unsecured result.
  if (!tellFailure(s.dialogs, checkBackupTarget(projectFolder, target))) return {};
  if (backupFolderExists(projectFolder, target) &&
      s.dialogs.ask(MessageIcon::Warning, askReplace(backupFolder(projectFolder, target)),
                    Answer::No) != Answer::Yes)
    return {};
  auto copied = backUpProject(projectFolder, target);
  if (!tellFailure(s.dialogs, copied.status())) return {};
  BackupRunResult result;
  for (const auto& step : copied->steps) result.steps.push_back(copyStepLine(step));
  // "Projekt gesichert" only when the copy holds every entry of the project.
  result.secured = copied->leftOut.empty();
  if (!result.secured) s.dialogs.showMessage(MessageIcon::Warning, leftOutMessage(copied->leftOut));
  return result;
}

}  // namespace velda
