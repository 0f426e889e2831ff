#include "store/project_backup.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "base/file_faults.h"
#include "base/temporary_files.h"
#include "store/project_folder.h"

namespace velda {
namespace fs = std::filesystem;
namespace {

constexpr const char* kNotBackedUp = " Die Sicherung wurde nicht angelegt.";

std::string quoted(const fs::path& path) { return "\"" + utf8FromPath(path) + "\""; }

// path lies in folder or is folder itself (both made absolute and canonical
// as far as they exist, so links and ".." do not hide it).
bool inOrBelow(const fs::path& path, const fs::path& folder) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(fs::absolute(path), ec);
  const fs::path f = fs::weakly_canonical(fs::absolute(folder), ec);
  auto pi = p.begin();
  for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
    if (fi->empty()) continue;  // a trailing separator
    if (pi == p.end() || *pi != *fi) return false;
  }
  return true;
}

// The entries of a folder in name order, so the copy list reads the same on
// every run.
std::vector<fs::directory_entry> entriesOf(const fs::path& folder, std::error_code& ec) {
  std::vector<fs::directory_entry> entries;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(*it);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return entries;
}

// The copy list, depth first: a folder's line, then its contents. A link
// would copy what lies outside the project (or loop), and special files hold
// no data: both are left out, and the user is told which.
Status listSteps(const fs::path& source, const fs::path& target, ProjectCopy& copy) {
  std::error_code ec;
  for (const auto& entry : entriesOf(source, ec)) {
    const fs::path to = target / entry.path().filename();
    const auto status = entry.symlink_status(ec);
    if (fs::is_symlink(status)) {
      copy.leftOut.push_back({entry.path(), "eine Verknüpfung, deren Ziel nicht mitgesichert wird"});
    } else if (fs::is_directory(status)) {
      copy.steps.push_back({true, entry.path(), to});
      if (auto listed = listSteps(entry.path(), to, copy); !listed) return listed;
    } else if (fs::is_regular_file(status)) {
      copy.steps.push_back({false, entry.path(), to});
    } else {
      copy.leftOut.push_back({entry.path(), "keine gewöhnliche Datei"});
    }
  }
  if (ec)
    return Status::failure("Der Ordner " + quoted(source) + " kann nicht gelesen werden: " +
                           ec.message() + "." + kNotBackedUp);
  return {};
}

bool sameBytes(const fs::path& a, const fs::path& b) {
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb) return false;
  char ba[65536], bb[65536];
  while (fa && fb) {
    fa.read(ba, sizeof ba);
    fb.read(bb, sizeof bb);
    if (fa.gcount() != fb.gcount() || !std::equal(ba, ba + fa.gcount(), bb)) return false;
  }
  return fa.eof() && fb.eof();
}

// Where a step's target lies while the copy is made.
fs::path staged(const fs::path& target, const fs::path& finalFolder, const fs::path& staging) {
  if (target == finalFolder) return staging;
  return staging / fs::relative(target, finalFolder);
}

// Carries out the steps into staging (which stands for the final folder).
Status copyInto(const std::vector<CopyStep>& steps, const fs::path& finalFolder,
                const fs::path& staging) {
  for (const auto& step : steps) {
    const fs::path to = staged(step.target, finalFolder, staging);
    std::error_code ec;
    if (step.folder)
      fs::create_directory(to, ec);
    else if (const int fault = injectedFileFault(FileStep::Write); fault != 0)
      ec = std::error_code(fault, std::generic_category());  // a test's full disk
    else
      fs::copy_file(step.source, to, ec);
    if (ec)
      return Status::failure(quoted(step.source) + " konnte nicht gesichert werden: " +
                             ec.message() + "." + kNotBackedUp);
  }
  for (const auto& step : steps) {
    if (step.folder) continue;
    if (auto same = compareCopy(step.source, staged(step.target, finalFolder, staging)); !same)
      return same;
  }
  return {};
}

// Gives the checked copy the project's name; an earlier backup is moved
// aside first and removed only once the new one is in its place.
Status putInPlace(const fs::path& staging, const fs::path& target) {
  std::error_code ec;
  fs::path earlier;
  if (fs::exists(fs::symlink_status(target, ec))) {
    earlier = temporarySibling(target);
    fs::rename(target, earlier, ec);
    if (ec)
      return Status::failure("Die vorhandene Sicherung " + quoted(target) +
                             " kann nicht ersetzt werden: " + ec.message() + "." + kNotBackedUp);
  }
  fs::rename(staging, target, ec);
  if (ec) {
    std::error_code back;
    if (!earlier.empty()) fs::rename(earlier, target, back);
    return Status::failure(quoted(target) + " kann nicht angelegt werden: " + ec.message() + "." +
                           kNotBackedUp);
  }
  if (!earlier.empty()) fs::remove_all(earlier, ec);  // a left-over copy harms nobody
  return {};
}

}  // namespace

Status compareCopy(const fs::path& original, const fs::path& copy) {
  if (sameBytes(original, copy)) return {};
  return Status::failure("Die Sicherung von " + quoted(original) + " weicht vom Original ab." +
                         kNotBackedUp);
}

std::string copyStepLine(const CopyStep& step) {
  return std::string(step.folder ? "(D_)" : "(F_)") + utf8FromPath(step.source) + "->" +
         utf8FromPath(step.target);
}

fs::path backupFolder(const fs::path& projectFolder, const fs::path& targetDirectory) {
  return targetDirectory / projectFolder.filename();
}

Status checkBackupTarget(const fs::path& projectFolder, const fs::path& targetDirectory) {
  std::error_code ec;
  if (projectFolder.empty() || !fs::is_directory(projectFolder, ec))
    return Status::failure("Es ist kein Projekt geöffnet, das gesichert werden könnte.");
  if (targetDirectory.empty() || !fs::is_directory(targetDirectory, ec))
    return Status::failure("Der Zielordner " + quoted(targetDirectory) + " ist nicht vorhanden." +
                           kNotBackedUp);
  if (inOrBelow(targetDirectory, projectFolder) ||
      inOrBelow(backupFolder(projectFolder, targetDirectory), projectFolder))
    return Status::failure(
        "Ein Projekt kann nicht in sich selbst oder in einen seiner Unterordner gesichert "
        "werden." + std::string(kNotBackedUp));
  return {};
}

bool backupFolderExists(const fs::path& projectFolder, const fs::path& targetDirectory) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(backupFolder(projectFolder, targetDirectory), ec));
}

std::string leftOutMessage(const std::vector<LeftOutEntry>& leftOut) {
  if (leftOut.empty()) return {};
  std::string text = "Die Sicherung ist angelegt, aber nicht vollständig. Nicht gesichert:";
  for (const auto& entry : leftOut) text += "\n" + quoted(entry.source) + " (" + entry.reason + ")";
  return text;
}

Result<ProjectCopy> backUpProject(const fs::path& projectFolder, const fs::path& targetDirectory) {
  if (auto usable = checkBackupTarget(projectFolder, targetDirectory); !usable) return usable;
  const fs::path target = backupFolder(projectFolder, targetDirectory);
  ProjectCopy copy;
  copy.steps.push_back({true, projectFolder, target});
  if (auto listed = listSteps(projectFolder, target, copy); !listed) return listed;
  const fs::path staging = temporarySibling(target);
  Status done = copyInto(copy.steps, target, staging);
  if (done) done = putInPlace(staging, target);
  if (!done) {
    std::error_code ec;
    fs::remove_all(staging, ec);
    return done;
  }
  return copy;
}

}  // namespace velda
