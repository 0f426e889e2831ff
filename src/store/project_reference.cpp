/*
 * Reads and writes a project's reference file, whose name comes from the project folder's own
 * name. A missing file means the defaults; each line must be empty or begin with the EPSG key or
 * the datum key, and the first other line fails the whole read. Writing the default reference
 * removes the file instead, so only projects that differ carry one.
 */
#include "store/project_reference.h"

#include <charconv>
#include <system_error>
#include <vector>

#include "base/text_file.h"
#include "store/project_folder.h"

namespace velda {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kEpsgKey = "EPSG:";
constexpr std::string_view kDatumKey = "Höhenbezug:";

std::string quoted(const fs::path& path) { return "\"" + utf8FromPath(path) + "\""; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

fs::path projectReferencePath(const fs::path& projectFolder) {
  // The name comes from the folder itself: "data/B12" gives "data/B12/B12.bzg".
  return projectFolder / pathFromUtf8(utf8FromPath(projectFolder.filename()) + ".bzg");
}

Result<int> parseEpsgCode(std::string_view typed) {
  std::string_view code = trimmed(typed);
  // Only "EPSG" or "epsg" is stripped, not "Epsg"; the colon is optional, so "epsg 31256" leaves
  // "31256" after trimming.
  if (code.size() >= 4 && (code.substr(0, 4) == "EPSG" || code.substr(0, 4) == "epsg")) {
    code.remove_prefix(4);
    if (!code.empty() && code.front() == ':') code.remove_prefix(1);
    code = trimmed(code);
  }
  int value = 0;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
  // The whole text must be the number: "31256x" stops before its end, "999" is below the range and
  // "" fails outright, each giving the message with the typed text.
  if (code.empty() || error != std::errc() || end != code.data() + code.size() || value < 1024 ||
      value > 32767)
    return Result<int>::failure(
        "\"" + std::string(typed) +
        "\" ist kein EPSG-Code. Ein Koordinatensystem wird mit seiner EPSG-Nummer angegeben, "
        "z. B. 31256 (MGI / Austria GK East), 31468 (DHDN / 3-degree Gauss-Kruger zone 4) "
        "oder 25832 (ETRS89 / UTM zone 32N).");
  return value;
}

Result<ProjectReference> readProjectReference(const fs::path& projectFolder) {
  const fs::path file = projectReferencePath(projectFolder);
  std::error_code ec;
  // symlink_status lets a link count as present even when its target is missing, so the read fails
  // instead of quietly giving defaults; a status that cannot be read counts as no file.
  if (!fs::exists(fs::symlink_status(file, ec))) return ProjectReference{};
  std::string reason;
  const auto lines = readTextLines(file, &reason);
  if (!lines)
    return Result<ProjectReference>::failure("Die Datei " + quoted(file) +
                                             " kann nicht gelesen werden: " + reason);
  ProjectReference reference;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string_view line = trimmed((*lines)[i]);
    // Blank lines are allowed; a repeated key simply overwrites the earlier value.
    bool understood = line.empty();
    if (line.rfind(kEpsgKey, 0) == 0) {
      const auto code = parseEpsgCode(line.substr(kEpsgKey.size()));
      if (code) reference.epsgCode = *code;
      understood = code.ok();
    } else if (line.rfind(kDatumKey, 0) == 0) {
      // Whatever heightDatumFromName returns decides whether the line counts as understood.
      understood = heightDatumFromName(trimmed(line.substr(kDatumKey.size())),
                                       reference.heightDatum);
    }
    // The values read so far are dropped with the failure; the caller keeps the defaults, as the
    // message tells the user.
    if (!understood)
      return Result<ProjectReference>::failure(
          "Die Zeile " + std::to_string(i + 1) + " der Datei " + quoted(file) + " (\"" +
          std::string(line) + "\") ist unverständlich. Das Projekt wird mit EPSG:" +
          std::to_string(kDefaultEpsgCode) + " und Höhen in m ü. A. geöffnet.");
  }
  return reference;
}

Status writeProjectReference(const fs::path& projectFolder, const ProjectReference& reference) {
  const fs::path file = projectReferencePath(projectFolder);
  std::error_code ec;
  if (reference.isDefault()) {
    // Removing a file that is not there is no error, so resetting an unchanged project succeeds.
    fs::remove(file, ec);
    if (ec)
      return Status::failure("Die Datei " + quoted(file) + " kann nicht entfernt werden: " +
                             ec.message() + ".");
    return {};
  }
  // Both lines are written even when only one differs: EPSG 25832 with the Adriatic datum still
  // writes the datum line.
  const std::vector<std::string> lines = {
      std::string(kEpsgKey) + std::to_string(reference.epsgCode),
      std::string(kDatumKey) + std::string(heightDatumName(reference.heightDatum))};
  if (const std::string error = writeTextLines(file, lines); !error.empty())
    return Status::failure("Die Datei " + quoted(file) + " kann nicht geschrieben werden: " +
                           error);
  return {};
}

}  // namespace velda
