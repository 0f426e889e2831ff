/*
 * Reads and writes an exposure's record files as text lines and builds the German messages for
 * their failures. readRecordLines tells a missing file, which is not an error, apart from one that
 * exists but cannot be read. writeRecordLines refuses the whole file before writing when any line
 * holds a line break or a character outside Windows-1252.
 */
#include "store/single_record_io.h"

#include <system_error>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "store/project_folder.h"

namespace velda {
namespace fs = std::filesystem;

namespace {

Status readError(const fs::path& path, const std::string& reason) {
  return Status::failure("Die Datei " + quotedPath(path) + " kann nicht gelesen werden: " + reason);
}

// A value that would break the line structure or change on the way to disk.
std::string refusal(const fs::path& path, const std::vector<std::string>& lines) {
  // Only the first offending line is reported, with its 1-based line number.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    const auto where = " (Zeile " + std::to_string(i + 1) + " der Datei " + quotedPath(path) + ")";
    // A line break inside a value would split one field into two lines when the file is read back.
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

Result<RecordLines> readRecordLines(const fs::path& path) {
  RecordLines result;
  std::error_code ec;
  // With the error_code overload, a missing path gives the type not_found rather than an error.
  const auto status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) {
    // A link that leads nowhere stands for data that is missing.
    std::error_code linkError;
    // fs::status follows links, so a dangling link also reports not_found. symlink_status looks at
    // the link itself, and such a link counts as found but unreadable.
    if (fs::is_symlink(fs::symlink_status(path, linkError))) {
      result.found = true;
      return readError(path, "ein Verweis auf eine Datei, die es nicht gibt");
    }
    return result;
  }
  result.found = true;
  // Any other status error is reported as unreadable, with the system's message.
  if (ec) return readError(path, ec.message());
  // A directory with the file's name exists but cannot be read as lines.
  if (fs::is_directory(status))
    return readError(path, std::make_error_code(std::errc::is_a_directory).message());
  std::string reason;
  auto lines = readTextLines(path, &reason);
  if (!lines) return readError(path, reason);
  result.lines = std::move(*lines);
  return result;
}

Status writeRecordLines(const fs::path& path, const std::vector<std::string>& lines) {
  if (auto refused = refusal(path, lines); !refused.empty())
    return Status::failure(std::move(refused));
  const auto reason = writeTextLines(path, lines);
  if (reason.empty()) return Status::success();
  return Status::failure("Die Datei " + quotedPath(path) + " kann nicht geschrieben werden: " +
                         reason);
}

}  // namespace velda
