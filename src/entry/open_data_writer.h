#pragma once
// Writes the files of the open project and exposure from the pages and
// record stores: what "&beenden", closing the window and the change of tabs
// write for a pending save.
#include <filesystem>
#include <string>

#include "entry/entry_session.h"
#include "shell/pending_save.h"

namespace velda {

std::filesystem::path openProjectFolderOf(const EntrySession& session);
std::filesystem::path openExposureFolderOf(const EntrySession& session);

class OpenDataWriter : public ProjectFileWriter {
 public:
  explicit OpenDataWriter(EntrySession& session) : session_(session) {}
  // Empty on success, else the reason. A multi-record file that could not be
  // written has already shown its own message; the reason names the file.
  std::string writeFile(FileKind kind) override;

 private:
  EntrySession& session_;
};

}  // namespace velda
