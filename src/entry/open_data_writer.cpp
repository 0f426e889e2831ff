/*
 * Turns a file kind into the write call for the open project and exposure, building paths from the
 * session's data folder, project name and exposure name. Kinds with a file of their own call that
 * file's writer and return its message. The multi-record kinds go through storeKinds to a record
 * store and are written as one store file each. Pipe and store files report failure through
 * tellFailure and return a message naming the file.
 */
#include "entry/open_data_writer.h"

#include <map>

#include "entry/report_to_user.h"
#include "store/folder_safe_name.h"
#include "store/pipe_file.h"
#include "store/probing_file.h"
#include "store/project_file.h"
#include "store/project_folder.h"
#include "store/single_record_file.h"
#include "store/site_file.h"
#include "store/store_file.h"

namespace velda {
namespace {

// Only these six kinds are store files. Any other kind that the switch does not handle returns an
// empty string, which the caller reads as success.
const std::map<FileKind, StoreKind>& storeKinds() {
  static const std::map<FileKind, StoreKind> kKinds = {
      {FileKind::Layers, StoreKind::Layer},
      {FileKind::Groundwater, StoreKind::Groundwater},
      {FileKind::Samples, StoreKind::Sample},
      {FileKind::Installations, StoreKind::Installation},
      {FileKind::Backfill, StoreKind::Backfill},
      {FileKind::WaterSamples, StoreKind::WaterSample},
  };
  return kKinds;
}

std::string notWritten(const std::filesystem::path& file) {
  return "Die Datei \"" + utf8FromPath(file) + "\" wurde nicht geschrieben.";
}

}  // namespace

std::filesystem::path openProjectFolderOf(const EntrySession& session) {
  return projectFolderPath(session.open.dataFolder, session.open.projectName);
}

std::filesystem::path openExposureFolderOf(const EntrySession& session) {
  return exposureFolderPath(openProjectFolderOf(session), session.open.exposureName);
}

std::string OpenDataWriter::writeFile(FileKind kind) {
  EntrySession& s = session_;
  const auto projectFolder = openProjectFolderOf(s);
  const std::string& exposure = s.open.exposureName;
  switch (kind) {
    case FileKind::Project:
      return writeProjectFile(s.pages[Page::Project], s.open.dataFolder, s.open.projectName)
          .message();
    case FileKind::Site:
      return writeSiteFile(s.pages[Page::Site], projectFolder, exposure, s.state.batchMode)
          .message();
    case FileKind::Exposure:
    case FileKind::Security: {
      const Page page = singleRecordFormat(kind).page;
      return writeSingleRecordFile(kind, s.pages[page], projectFolder, exposure).message();
    }
    case FileKind::Pipes: {
      // The pipe file's path is built from the project folder and the exposure name. The store
      // files below use the exposure folder and the folder-safe exposure name instead.
      const auto file = exposureFilePath(projectFolder, exposure, ".peg");
      return tellFailure(s.dialogs, writePipeFile(s.stores.pipes, file)) ? std::string()
                                                                           : notWritten(file);
    }
    case FileKind::Probing:
      return writeProbingFile(s.probing, projectFolder, exposure).message();
    default:
      break;
  }
  const auto found = storeKinds().find(kind);
  if (found == storeKinds().end()) return {};
  const auto file =
      storeFilePath(openExposureFolderOf(s), folderSafeName(exposure), found->second);
  const auto written = writeStoreFile(found->second, s.stores, s.pages, file);
  // tellFailure shows the failure and returns true on success, so the empty string here means
  // written.
  return tellFailure(s.dialogs, written.status()) ? std::string() : notWritten(file);
}

}  // namespace velda
