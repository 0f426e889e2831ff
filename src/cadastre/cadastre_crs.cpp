/*
 * Finds the EPSG code for a cadastre export. A command-line value is used whenever given,
 * otherwise the first meaningful line of the data folder's setting file, otherwise kDefaultEpsg.
 * Both sources are parsed by epsgCode after blanks and tabs are trimmed.
 */
#include "cadastre/cadastre_crs.h"

#include <charconv>
#include <sstream>

#include "base/text_file.h"
#include "store/project_folder.h"

namespace velda {
namespace {

// A '\r' is stripped only at the end, where getline leaves it on lines that ended with CR LF.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<int> epsgCode(std::string_view text) {
  text = trimmed(text);
  // Requires at least "EPSG:" and one more character. The prefix is compared case-insensitively by
  // uppercasing a copy of it.
  if (text.size() < 6) return std::nullopt;
  std::string prefix(text.substr(0, 5));
  for (auto& c : prefix)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (prefix != "EPSG:") return std::nullopt;
  const auto digits = text.substr(5);
  int code = 0;
  const auto end = digits.data() + digits.size();
  const auto [ptr, error] = std::from_chars(digits.data(), end, code);
  // from_chars takes no blank or '+' after the colon and reports overflow, and zero or negative
  // codes are refused as well. Example: " epsg:31255 " gives 31255, while "EPSG: 31255" gives
  // nullopt.
  if (error != std::errc{} || ptr != end || code <= 0) return std::nullopt;
  return code;
}

Result<int> chooseEpsg(const std::optional<std::string>& commandLine,
                       const std::filesystem::path& dataFolder) {
  if (commandLine) {
    // A malformed command-line value is an error, and the setting file is not consulted as a
    // fallback.
    if (const auto code = epsgCode(*commandLine)) return *code;
    return Result<int>::failure("Das Koordinatensystem \"" + *commandLine +
                                "\" ist nicht in der Form EPSG:NNNN angegeben.");
  }
  const auto file = dataFolder / kCrsSettingFile;
  std::error_code error;
  // An existence check that fails with an error counts as a missing file and gives the default.
  if (!std::filesystem::exists(file, error)) return kDefaultEpsg;
  const auto bytes = readFileBytes(file);
  if (!bytes)
    return Result<int>::failure("Die Datei \"" + utf8FromPath(file) +
                                "\" kann nicht gelesen werden.");
  std::istringstream lines(*bytes);
  for (std::string line; std::getline(lines, line);) {
    const auto value = trimmed(line);
    // Only the first line that is neither blank nor a '#' comment decides; the lines after it are
    // never looked at.
    if (value.empty() || value.front() == '#') continue;
    if (const auto code = epsgCode(value)) return *code;
    return Result<int>::failure("Die Datei \"" + utf8FromPath(file) + "\" nennt \"" +
                                std::string(value) +
                                "\" statt eines Koordinatensystems der Form EPSG:NNNN.");
  }
  // A file holding only comments or blank lines also gives the default.
  return kDefaultEpsg;
}

}  // namespace velda
