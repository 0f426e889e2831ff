/*
 * Moves the open exposure into the Papierkorb and brings one back. deleteOpenExposure first checks
 * that a project and an exposure are open and that the exposure's folder exists. It then writes
 * the pending save, asks a question built by deleteQuestion, and moves the folder. After that it
 * resets the session to the project page. restoreDeletedExposure lets the user pick a folder in
 * the wastebin and moves it back into the project folder. Each refusal or failure is shown in a
 * dialog and returns false.
 */
#include "entry/exposure_delete.h"

#include "dictionary/field_rows.h"
#include "entry/commit_effects_rows.h"
#include "entry/open_data_writer.h"
#include "entry/page_change.h"
#include "entry/project_switch.h"
#include "store/exposure_wastebin.h"
#include "store/project_folder.h"

namespace velda {
namespace {

std::string quoted(const std::filesystem::path& path) { return "\"" + utf8FromPath(path) + "\""; }

// Singular only for exactly one file, else the count: 0 gives "0 Dateien", 3 gives "3 Dateien".
std::string filesText(int count) {
  return count == 1 ? "1 Datei" : std::to_string(count) + " Dateien";
}

// The question names the exposure, its folder, what it holds and where it goes.
std::string deleteQuestion(const std::string& designation, const std::filesystem::path& folder,
                           const ExposureFolderContents& contents,
                           const std::filesystem::path& wastebin) {
  std::string holds = filesText(contents.files);
  // Drawings are named only when there is at least one, as part of the file count, e.g. 4 files
  // with 1 drawing read "4 Dateien, darunter 1 Zeichnung".
  if (contents.drawings > 0)
    holds += ", darunter " +
             (contents.drawings == 1 ? std::string("1 Zeichnung")
                                     : std::to_string(contents.drawings) + " Zeichnungen");
  return "Wollen Sie den Aufschluss \"" + designation + "\" wirklich löschen?\n\nDer Ordner " +
         quoted(folder) + " mit " + holds + " wird in den Papierkorb " + quoted(wastebin) +
         " verschoben und kann von dort zurückgeholt werden.";
}

// After the exposure has gone the session is as after choosing the project:
// no exposure, its pages hidden, the project page shown.
void showProjectWithoutExposure(EntrySession& s) {
  using namespace commit_effects;
  // Forgets the exposure, clears the project page's exposure choice and hides the tabs from site
  // through water sample plus compilations, drawing and probing, before showing the project page.
  forgetOpenExposure(s);
  clearRow(s.pages[Page::Project], row::project::SelectExposure);
  hideTabs(s, Page::Site, Page::WaterSample);
  hideTab(s, Page::Compilations);
  hideTab(s, Page::Drawing);
  hideTab(s, Page::Probing);
  changePage(s, Page::Project);
}

}  // namespace

bool deleteOpenExposure(EntrySession& s) {
  // Both names are needed because the exposure folder is derived from the project folder and the
  // exposure name.
  if (s.open.projectName.empty() || s.open.exposureName.empty()) {
    s.dialogs.showMessage(MessageIcon::Error,
                          "Es ist kein Aufschluss geöffnet, der gelöscht werden könnte.");
    return false;
  }
  const auto projectFolder = openProjectFolderOf(s);
  const auto folder = exposureFolderPath(projectFolder, s.open.exposureName);
  std::error_code ec;
  // The error_code overload makes a filesystem error count as a missing folder instead of
  // throwing.
  if (!std::filesystem::is_directory(folder, ec)) {
    s.dialogs.showMessage(MessageIcon::Error, "Der Aufschluss ist noch nicht gespeichert: der Ordner " +
                                                  quoted(folder) + " fehlt. Es wurde nichts gelöscht.");
    return false;
  }
  // What is still pending belongs into the kept copy.
  OpenDataWriter writer(s);
  // Pending changes are written before the move so they go into the wastebin with the folder; if
  // writing fails, nothing is moved.
  if (const std::string failure = writePendingSave(s.state.pendingSave, writer); !failure.empty()) {
    s.dialogs.showMessage(MessageIcon::Error, failure + " Der Aufschluss wurde nicht gelöscht.");
    return false;
  }
  // The user sees the site page's exposure name; the open exposure name is used when that cell is
  // empty.
  std::string designation = s.pages[Page::Site].code(row::site::ExposureName);
  if (designation.empty()) designation = s.open.exposureName;
  const auto wastebin = wastebinFolderOf(s.open.dataFolder, projectFolder);
  // No is the default answer, so anything but an explicit Yes cancels without a message.
  if (s.dialogs.ask(MessageIcon::Warning,
                    deleteQuestion(designation, folder, exposureFolderContents(folder), wastebin),
                    Answer::No) != Answer::Yes)
    return false;
  // On success moved holds the folder's new path in the wastebin, shown in the final message;
  // otherwise it holds the failure message.
  const auto moved = moveExposureToWastebin(s.open.dataFolder, projectFolder, s.open.exposureName);
  if (!moved) {
    s.dialogs.showMessage(MessageIcon::Error, moved.message());
    return false;
  }
  // The session is reset only after a successful move, so a failed move keeps the exposure open.
  showProjectWithoutExposure(s);
  s.dialogs.showMessage(MessageIcon::Information,
                        "Der Aufschluss \"" + designation + "\" liegt jetzt im Papierkorb: " +
                            quoted(*moved) + ".");
  return true;
}

bool restoreDeletedExposure(EntrySession& s) {
  // Only a project is needed; an exposure that is open stays open.
  if (s.open.projectName.empty()) {
    s.dialogs.showMessage(MessageIcon::Error, "kein Projekt ausgewählt");
    return false;
  }
  const auto projectFolder = openProjectFolderOf(s);
  const auto wastebin = wastebinFolderOf(s.open.dataFolder, projectFolder);
  // The folder dialog starts in the project's wastebin; cancelling returns false without a
  // message.
  const auto chosen = s.dialogs.chooseFolder(
      {"Gelöschten Aufschluss im Papierkorb wählen", "", utf8FromPath(wastebin)});
  if (!chosen) return false;
  // On success restored is the exposure's path back in the project folder; the session does not
  // switch to it, so the user chooses it afterwards.
  const auto restored = restoreExposureFromWastebin(pathFromUtf8(*chosen), projectFolder);
  if (!restored) {
    s.dialogs.showMessage(MessageIcon::Error, restored.message());
    return false;
  }
  s.dialogs.showMessage(MessageIcon::Information,
                        "Der Aufschluss liegt wieder im Projekt: " + quoted(*restored) +
                            ". Er kann unter \"Aufschluss auswählen\" gewählt werden.");
  return true;
}

}  // namespace velda
