/*
 * Checks that a new exposure name can become a folder name, moves the exposure's folder, renames
 * its data files and drawings to the new base name, and writes the site file under the new name.
 * Each successful rename is recorded as a Move right after it succeeds. On any failure, undo walks
 * that list backwards, so every step already taken is reversed in the opposite order. Paths go in
 * through pathFromUtf8 and appear in the German messages through utf8FromPath.
 */
#include "store/exposure_rename.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <vector>

#include "base/file_faults.h"
#include "base/temporary_files.h"
#include "store/folder_safe_name.h"
#include "store/project_folder.h"
#include "store/site_file.h"

namespace velda {
namespace fs = std::filesystem;
namespace {

// Endings of the files that carry the exposure's base name.
constexpr std::array<std::string_view, 14> kDataEndings = {
    ".bst", ".auf", ".sht", ".gwf", ".paf", ".abd", ".peg",
    ".vef", ".abs", ".pab", ".rso", ".ipa", ".ipm", ".iam"};
// Drawings and their PDF mirrors (long and short layer text, profile,
// installation, side head, probing diagram and table) and a saved preview.
// They take the new name like the data; their heads show the old designation
// until they are drawn again, which the caller tells the user.
constexpr std::array<std::string_view, 17> kDrawingEndings = {
    "_schicht.dxf",  "_schichtk.dxf",  "_ausbau.dxf",  "_ausbauk.dxf", "_prof_aus.dxf",
    "_prof_ausk.dxf", "_schicht.pdf",  "_schichtk.pdf", "_ausbau.pdf",  "_ausbauk.pdf",
    "_ramm_d.dxf",   "_ramm_d.pdf",    "_ramm_t.dxf",  "_ramm_t.pdf",  "_vorschau.png",
    "_prof_aus.pdf", "_prof_ausk.pdf"};

// Appended to each refusal, and to each failure whose moves could all be undone, to tell the user
// the rename did not happen.
constexpr const char* kNotRenamed = " Der Aufschluss wurde nicht umbenannt.";

// Names Windows keeps for devices cannot name a folder there.
bool reservedDeviceName(const std::string& name) {
  std::string upper;
  // Upper-cases ASCII only, so "com3" becomes "COM3" and the bytes of multi-byte UTF-8 characters
  // pass through unchanged.
  for (char c : name) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
  for (auto plain : kPlain)
    if (upper == plain) return true;
  // COM or LPT followed by exactly one digit from 1 to 9: "LPT1" is reserved, but "COM0" and
  // "COM10" are not.
  return upper.size() == 4 && (upper.rfind("COM", 0) == 0 || upper.rfind("LPT", 0) == 0) &&
         upper[3] >= '1' && upper[3] <= '9';
}

bool usableFolderName(const std::string& safeName) {
  // The caller passes the folder-safe form, so blanks, slashes and dots are already gone; this
  // adds control characters below 0x20 and the characters Windows refuses in names.
  if (safeName.empty() || reservedDeviceName(safeName)) return false;
  for (unsigned char c : safeName)
    if (c < 0x20 || std::string_view("<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  return true;
}

std::string quoted(const fs::path& path) { return "\"" + utf8FromPath(path) + "\""; }

// One rename; a test can make it fail like the platform would.
std::error_code moveEntry(const fs::path& from, const fs::path& to) {
  // A nonzero value from injectedFileFault is returned as a generic error, and the disk is not
  // touched.
  if (const int fault = injectedFileFault(FileStep::Rename); fault != 0)
    return std::error_code(fault, std::generic_category());
  std::error_code ec;
  // fs::rename may replace an existing target, so a target that already exists is refused as
  // file_exists before any rename.
  if (fs::exists(to, ec)) return std::make_error_code(std::errc::file_exists);
  fs::rename(from, to, ec);
  return ec;
}

struct Move {
  fs::path from;
  fs::path to;
};

// The moves done so far, undone in reverse order. False when one of them
// could not be undone.
bool undo(std::vector<Move>& done) {
  // Renames each move back from its new path to its old one. A failed step is noted but the
  // remaining steps still run, and the list is emptied either way, so a second call does nothing.
  bool complete = true;
  for (auto it = done.rbegin(); it != done.rend(); ++it) {
    std::error_code ec;
    fs::rename(it->to, it->from, ec);
    if (ec) complete = false;
  }
  done.clear();
  return complete;
}

Status failedAndUndone(std::vector<Move>& done, const std::string& reason,
                       const fs::path& oldFolder) {
  // The caller words the reason; the tail tells whether the files are back in the old folder or
  // must be checked by hand.
  if (undo(done))
    return Status::failure(reason + " Alle Dateien liegen unverändert in " + quoted(oldFolder) +
                           "." + kNotRenamed);
  return Status::failure(reason + " Das Zurückverschieben nach " + quoted(oldFolder) +
                         " ist ebenfalls fehlgeschlagen; bitte die Dateien von Hand prüfen.");
}

Status cannotMove(std::vector<Move>& done, const fs::path& file, const std::error_code& ec,
                  const fs::path& oldFolder) {
  return failedAndUndone(done, quoted(file.filename()) + " konnte nicht verschoben werden: " +
                                   ec.message() + ".",
                         oldFolder);
}

// Renames the files of the exposure inside folder from the old base name
// to the new one; the new names of the drawings among them are added to
// drawings.
Status renameFilesIn(const fs::path& folder, const std::string& oldBase, const std::string& newBase,
                     std::vector<Move>& done, const fs::path& oldFolder,
                     std::vector<fs::path>& drawings) {
  // Data endings come first and drawing endings after them; only the index i tells the two apart
  // below.
  auto endings = std::vector<std::string_view>(kDataEndings.begin(), kDataEndings.end());
  endings.insert(endings.end(), kDrawingEndings.begin(), kDrawingEndings.end());
  for (std::size_t i = 0; i < endings.size(); ++i) {
    const std::string ending(endings[i]);
    const fs::path from = folder / pathFromUtf8(oldBase + ending);
    std::error_code ec;
    // Endings with no plain file are skipped, and symlink_status keeps a link of such a name from
    // being renamed.
    if (!fs::is_regular_file(fs::symlink_status(from, ec))) continue;
    const fs::path to = folder / pathFromUtf8(newBase + ending);
    // On the first failure, every move so far, including the folder's move into staging, is undone
    // and its reason returned.
    if (auto moved = moveEntry(from, to)) return cannotMove(done, from, moved, oldFolder);
    done.push_back({from, to});
    // An index past the data table means a drawing ending: "B_1_schicht.dxf" renamed to
    // "B_2_schicht.dxf" is reported, while "B_1.bst" is not.
    if (i >= kDataEndings.size()) drawings.push_back(to.filename());
  }
  return {};
}

}  // namespace

Status checkExposureRename(const fs::path& projectFolder, std::string_view oldName,
                           std::string_view newName) {
  // The folder-safe form ("B 2" becomes "B_2") is what must be usable as a folder name.
  const std::string newBase = folderSafeName(newName);
  if (!usableFolderName(newBase))
    return Status::failure("\"" + std::string(newName) + "\" kann kein Ordnername werden." +
                           kNotRenamed);
  const fs::path oldFolder = exposureFolderPath(projectFolder, oldName);
  const fs::path newFolder = exposureFolderPath(projectFolder, newName);
  std::error_code ec;
  if (!fs::is_directory(oldFolder, ec))
    return Status::failure("Der Ordner " + quoted(oldFolder) + " fehlt." + kNotRenamed);
  // symlink_status makes even a dangling link of the new name count as taken.
  if (fs::exists(fs::symlink_status(newFolder, ec)))
    return Status::failure("Der Ordner " + quoted(newFolder) + " ist schon vorhanden." +
                           kNotRenamed);
  return {};
}

std::string renamedDrawingsNote(const std::vector<fs::path>& drawings, std::string_view oldName) {
  if (drawings.empty()) return {};
  std::string names;
  // Two drawings give "B_2_schicht.dxf" and "B_2_ausbau.pdf", each in quotes, joined by a comma.
  for (const auto& drawing : drawings) names += (names.empty() ? "" : ", ") + quoted(drawing);
  return "Die Zeichnungen " + names +
         " tragen jetzt den neuen Namen, zeigen aber noch die alte Bezeichnung \"" +
         std::string(oldName) + "\", bis sie neu gezeichnet werden.";
}

Result<std::vector<fs::path>> renameExposure(const PageGrid& sitePage, const fs::path& projectFolder,
                                             std::string_view oldName, std::string_view newName,
                                             bool batchMode) {
  // Repeats the caller's check, so moves never start on a name the check refuses.
  if (auto usable = checkExposureRename(projectFolder, oldName, newName); !usable) return usable;
  const fs::path oldFolder = exposureFolderPath(projectFolder, oldName);
  const fs::path newFolder = exposureFolderPath(projectFolder, newName);
  // Files are renamed inside a staging path beside the new folder, so the new folder name appears
  // only once every file carries its new name.
  const fs::path staging = temporarySibling(newFolder);
  std::vector<Move> done;
  // Nothing has moved yet, so done is empty and the message says all files are unchanged.
  if (auto moved = moveEntry(oldFolder, staging))
    return cannotMove(done, oldFolder, moved, oldFolder);
  done.push_back({oldFolder, staging});
  std::vector<fs::path> drawings;
  // Both bases are folder-safe forms, matching the names the files carry. On failure, the folder's
  // move into staging has already been undone.
  if (auto renamed = renameFilesIn(staging, folderSafeName(oldName), folderSafeName(newName), done,
                                   oldFolder, drawings);
      !renamed)
    return renamed;
  // If the new folder appeared in the meantime, moveEntry refuses, and the file renames and the
  // first folder move are undone.
  if (auto moved = moveEntry(staging, newFolder))
    return cannotMove(done, staging, moved, oldFolder);
  done.push_back({staging, newFolder});
  // A site file that cannot be written undoes every stage: the folder goes back to staging, the
  // files back to the old base, then staging back to the old folder. This order matters because
  // the file moves name paths inside staging.
  if (auto written = writeSiteFile(sitePage, projectFolder, newName, batchMode); !written)
    return failedAndUndone(done, written.message(), oldFolder);
  // Returns the file names of entries renamed through the second table, in table order, for
  // renamedDrawingsNote.
  return drawings;
}

}  // namespace velda
