#include "entry/commit_effects_files.h"

#include "dictionary/field_rows.h"
#include "entry/report_to_user.h"
#include "store/folder_safe_name.h"
#include "store/pipe_file.h"
#include "store/project_file.h"
#include "store/project_folder.h"
#include "store/single_record_file.h"
#include "store/single_record_io.h"
#include "store/site_file.h"
#include "store/store_file.h"

namespace velda::commit_effects {
namespace {

bool finish(EntrySession& session, const Status& written) {
  if (!tellFailure(session.dialogs, written)) return false;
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

bool writeSingleRecord(EntrySession& session, FileKind kind) {
  if (!exposureNamed(session)) return false;
  return finish(session, writeSingleRecordFile(kind, session.pages[singleRecordFormat(kind).page],
                                               openProjectFolder(session),
                                               session.open.exposureName));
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
  return finish(session, result);
}

bool writeSite(EntrySession& session) {
  return finish(session, writeSiteFile(session.pages[Page::Site], openProjectFolder(session),
                                       session.open.exposureName, session.state.batchMode));
}

bool writeExposure(EntrySession& session) { return writeSingleRecord(session, FileKind::Exposure); }

bool writeSecurity(EntrySession& session) { return writeSingleRecord(session, FileKind::Security); }

bool writeStore(EntrySession& session, StoreKind kind) {
  if (!exposureNamed(session)) return false;
  const auto file =
      storeFilePath(openExposureFolder(session), folderSafeName(session.open.exposureName), kind);
  const auto outcome = writeStoreFile(kind, session.stores, session.pages, file);
  if (!tellFailure(session.dialogs, outcome.status())) return false;
  if (*outcome != StoreWriteOutcome::Untouched) session.state.pendingSave = PendingSave::None;
  return true;
}

bool writePipes(EntrySession& session) {
  if (!exposureNamed(session)) return false;
  const auto file = storeFilePath(openExposureFolder(session),
                                  folderSafeName(session.open.exposureName), StoreKind::Pipe);
  return finish(session, writePipeFile(session.stores.pipes, file));
}

}  // namespace velda::commit_effects
