#include "entry/open_data_writer.h"

#include <map>

#include "store/exposure_file.h"
#include "store/folder_safe_name.h"
#include "store/pipe_file.h"
#include "store/project_file.h"
#include "store/project_folder.h"
#include "store/security_file.h"
#include "store/site_file.h"
#include "store/store_file.h"

namespace velda {
namespace {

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
      return writeProjectFile(s.pages[Page::Project], s.open.dataFolder, s.open.projectName).error;
    case FileKind::Site:
      return writeSiteFile(s.pages[Page::Site], projectFolder, exposure, s.state.batchMode).error;
    case FileKind::Exposure:
      return writeExposureFile(s.pages[Page::Exposure], projectFolder, exposure);
    case FileKind::Security:
      return writeSecurityFile(s.pages[Page::Security], projectFolder, exposure);
    case FileKind::Pipes: {
      const auto file = exposureFilePath(projectFolder, exposure, ".peg");
      return writePipeFile(s.stores.pipes, file, s.dialogs) ? std::string()
                                                                       : notWritten(file);
    }
    case FileKind::Probing:
      // The probing sheet belongs to the probing page; it writes its own file.
      return s.seams.writeProbing ? s.seams.writeProbing(s) : std::string();
    default:
      break;
  }
  const auto found = storeKinds().find(kind);
  if (found == storeKinds().end()) return {};
  const auto file =
      storeFilePath(openExposureFolderOf(s), folderSafeName(exposure), found->second);
  const auto outcome = writeStoreFile(found->second, s.stores, s.pages, file, s.dialogs);
  return outcome == StoreWriteOutcome::Failed ? notWritten(file) : std::string();
}

}  // namespace velda
