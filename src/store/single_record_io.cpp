#include "store/single_record_io.h"

#include <system_error>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "store/project_folder.h"

namespace velda {
namespace fs = std::filesystem;

namespace {

std::string readError(const fs::path& path, const std::string& reason) {
  return "Die Datei " + quotedPath(path) + " kann nicht gelesen werden: " + reason;
}

// A value that would break the line structure or change on the way to disk.
std::string refusal(const fs::path& path, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    const auto where = " (Zeile " + std::to_string(i + 1) + " der Datei " + quotedPath(path) + ")";
    if (line.find_first_of("\r\n") != std::string::npos) {
      return "Ein Zeilenumbruch in einem Feld kann nicht gespeichert werden" + where +
             ". Die Datei wurde nicht geschrieben.";
    }
    if (!fitsCp1252(line)) {
      return "Das Zeichen \"" + firstCharacterOutsideCp1252(line) +
             "\" kann nicht gespeichert werden" + where +
             "; erlaubt sind nur Zeichen des Windows-Zeichensatzes. "
             "Die Datei wurde nicht geschrieben.";
    }
  }
  return {};
}

}  // namespace

std::string quotedPath(const fs::path& path) { return "\"" + utf8FromPath(path) + "\""; }

RecordLines readRecordLines(const fs::path& path) {
  RecordLines result;
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return result;
  result.found = true;
  if (ec) {
    result.error = readError(path, ec.message());
    return result;
  }
  if (fs::is_directory(status)) {
    result.error = readError(path, std::make_error_code(std::errc::is_a_directory).message());
    return result;
  }
  std::string reason;
  auto lines = readTextLines(path, &reason);
  if (!lines) {
    result.error = readError(path, reason);
    return result;
  }
  result.lines = std::move(*lines);
  return result;
}

std::string writeRecordLines(const fs::path& path, const std::vector<std::string>& lines) {
  if (auto refused = refusal(path, lines); !refused.empty()) return refused;
  const auto reason = writeTextLines(path, lines);
  if (reason.empty()) return {};
  return "Die Datei " + quotedPath(path) + " kann nicht geschrieben werden: " + reason;
}

}  // namespace velda
