/*
 * Maps each pending-save value to the files it needs, in writing order, and writes them through
 * the engine's ProjectFileWriter. Writing stops at the first failure. The pending value is cleared
 * only after all of its files are written.
 */
#include "shell/pending_save.h"

#include <map>

namespace velda {

std::vector<FileKind> filesForPendingSave(PendingSave pending) {
  // Values with no entry here, None among them, give an empty list.
  static const std::map<PendingSave, std::vector<FileKind>> kFiles = {
      {PendingSave::Project, {FileKind::Project}},
      {PendingSave::Site, {FileKind::Site}},
      {PendingSave::Exposure, {FileKind::Site, FileKind::Exposure}},
      {PendingSave::Layer, {FileKind::Layers, FileKind::Site}},
      {PendingSave::Groundwater, {FileKind::Groundwater, FileKind::Site}},
      {PendingSave::Sample, {FileKind::Samples, FileKind::Site}},
      {PendingSave::Installation, {FileKind::Installations}},
      {PendingSave::Pipe, {FileKind::Pipes}},
      {PendingSave::Backfill, {FileKind::Backfill}},
      {PendingSave::Security, {FileKind::Security}},
      {PendingSave::Probing, {FileKind::Probing}},
  };
  auto it = kFiles.find(pending);
  return it == kFiles.end() ? std::vector<FileKind>{} : it->second;
}

std::string writePendingSave(PendingSave& pending, ProjectFileWriter& writer) {
  for (FileKind kind : filesForPendingSave(pending)) {
    auto error = writer.writeFile(kind);
    if (!error.empty()) return error;
  }
  // With an empty list nothing is written, and the value still becomes None.
  pending = PendingSave::None;
  return {};
}

}  // namespace velda
