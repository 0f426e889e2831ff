#pragma once
// What "&beenden" (and closing the window) writes for each pending-save value.
#include <string>
#include <vector>

#include "base/working_state.h"
#include "store/file_kind.h"

namespace velda {

// The files in the order they are written.
std::vector<FileKind> filesForPendingSave(PendingSave pending);

// Writes one file of the open project or exposure; returns the platform's
// message on failure, else empty. The data-entry engine implements it.
class ProjectFileWriter {
 public:
  virtual ~ProjectFileWriter() = default;
  virtual std::string writeFile(FileKind kind) = 0;
};

// Writes what pending names and sets it back to None once every file is
// written; on a failure the value stays, so nothing is silently dropped.
// Returns the first failure's message.
std::string writePendingSave(PendingSave& pending, ProjectFileWriter& writer);

}  // namespace velda
