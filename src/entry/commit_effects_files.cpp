#include "entry/commit_effects_files.h"

#include "dictionary/field_rows.h"
#include "store/exposure_file.h"
#include "store/folder_safe_name.h"
#include "store/pipe_file.h"
#include "store/project_file.h"
#include "store/project_folder.h"
#include "store/security_file.h"
#include "store/site_file.h"
#include "store/single_record_io.h"
#include "store/store_file.h"

namespace velda::commit_effects {
namespace {

bool finish(EntrySession& session, const std::string& error) {
  if (!error.empty()) {
    session.dialogs.showMessage(MessageIcon::Error, error);
    return false;
  }
  session.state.pendingSave = PendingSave::None;
  return true;
}

// Files of an exposure are named after it: without a name there is nowhere
// to put them, and the user is told rather than the files landing elsewhere.
bool exposureNamed(EntrySession& session) {
  if (!session.open.exposureName.empty()) return true;
  session.dialogs.showMessage(MessageIcon::Error, std::string(kNoExposureNameMessage));
  return false;
}

}  // namespace

std::filesystem::path openProjectFolder(const EntrySession& session) {
  return projectFolderPath(session.open.dataFolder, session.open.projectName);
}

std::filesystem::path openExposureFolder(const EntrySession& session) {
  return exposureFolderPath(openProjectFolder(session), session.open.exposureName);
}

bool writeProject(EntrySession& session) {
  // The file is named after the open project; a page whose short name names
  // another project waits (still pending) until the name is taken over, so
  // that no project's file receives another project's values.
  const auto& shortName = session.pages[Page::Project].code(row::project::ShortName);
  if (folderSafeName(shortName) != folderSafeName(session.open.projectName)) return false;
  const auto result = writeProjectFile(session.pages[Page::Project], session.open.dataFolder,
                                       session.open.projectName);
  return finish(session, result.error);
}

bool writeSite(EntrySession& session) {
  const auto result = writeSiteFile(session.pages[Page::Site], openProjectFolder(session),
                                    session.open.exposureName, session.state.batchMode);
  return finish(session, result.error);
}

bool writeExposure(EntrySession& session) {
  if (!exposureNamed(session)) return false;
  return finish(session, writeExposureFile(session.pages[Page::Exposure],
                                           openProjectFolder(session), session.open.exposureName));
}

bool writeSecurity(EntrySession& session) {
  if (!exposureNamed(session)) return false;
  return finish(session, writeSecurityFile(session.pages[Page::Security],
                                           openProjectFolder(session), session.open.exposureName));
}

bool writeStore(EntrySession& session, StoreKind kind) {
  if (!exposureNamed(session)) return false;
  const auto file =
      storeFilePath(openExposureFolder(session), folderSafeName(session.open.exposureName), kind);
  const auto outcome = writeStoreFile(kind, session.stores, session.pages, file, session.dialogs);
  if (outcome == StoreWriteOutcome::Failed) return false;
  if (outcome != StoreWriteOutcome::Untouched) session.state.pendingSave = PendingSave::None;
  return true;
}

bool writePipes(EntrySession& session) {
  if (!exposureNamed(session)) return false;
  const auto file = storeFilePath(openExposureFolder(session),
                                  folderSafeName(session.open.exposureName), StoreKind::Pipe);
  if (!writePipeFile(session.stores.pipes, file, session.dialogs)) return false;
  session.state.pendingSave = PendingSave::None;
  return true;
}

}  // namespace velda::commit_effects
