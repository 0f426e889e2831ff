#pragma once
// "Daten extern sichern": a copy of the whole project folder in a folder the
// user chooses. The copy is made in a temporary sibling of the target,
// compared file by file with the original, and only then given the
// project's name, so a backup is either complete and checked or not there;
// an earlier backup of the same project is replaced only as a whole.
#include <filesystem>
#include <string>
#include <vector>

#include "base/outcome.h"

namespace velda {

// One line of the copy list: "(D_)" for a folder or "(F_)" for a file, the
// source path, "->", the target path.
struct CopyStep {
  bool folder = false;
  std::filesystem::path source;
  std::filesystem::path target;
};
std::string copyStepLine(const CopyStep& step);

// Target directory / the project folder's name.
std::filesystem::path backupFolder(const std::filesystem::path& projectFolder,
                                   const std::filesystem::path& targetDirectory);

// Why the project cannot be copied there (no project folder, a target
// directory that is missing, the project itself or a folder below it);
// success when it can.
Status checkBackupTarget(const std::filesystem::path& projectFolder,
                         const std::filesystem::path& targetDirectory);

// Whether the target directory already holds a folder of the project's name.
bool backupFolderExists(const std::filesystem::path& projectFolder,
                        const std::filesystem::path& targetDirectory);

// Whether the copy holds the same bytes as the original; the failure names
// the original.
Status compareCopy(const std::filesystem::path& original, const std::filesystem::path& copy);

// An entry of the project folder that a backup cannot hold, and why.
struct LeftOutEntry {
  std::filesystem::path source;
  std::string reason;  // German, e.g. "eine Verknüpfung"
};

struct ProjectCopy {
  std::vector<CopyStep> steps;
  std::vector<LeftOutEntry> leftOut;  // empty when the copy holds everything
};

// The message that names every entry a backup left out and why; empty when
// nothing was left out.
std::string leftOutMessage(const std::vector<LeftOutEntry>& leftOut);

// Copies every file of the project folder tree, drawings included, and checks
// every copied file against its original. Links and special files cannot be
// copied as project files; they are listed in leftOut. An existing folder of
// the project's name is replaced; the caller asks first. A failure leaves
// the target directory as it was.
Result<ProjectCopy> backUpProject(const std::filesystem::path& projectFolder,
                                  const std::filesystem::path& targetDirectory);

}  // namespace velda
