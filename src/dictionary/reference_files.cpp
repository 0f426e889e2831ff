/*
 * Reads the reference files from the program folder. Each file is split into raw lines. Scrambled
 * lines are unscrambled, and all lines are converted from Windows-1252 to UTF-8 before being
 * parsed into the component matrix or into list pairs. The two full readers build into a local
 * table and move it over only at the end, so a failed read leaves the target as it was.
 */
#include "dictionary/reference_files.h"

#include <optional>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "dictionary/line_scrambling.h"

namespace velda {
namespace {

// The lines of a reference file as bytes; nullopt when it cannot be read.
// A folder of that name counts as missing.
std::optional<std::vector<std::string>> readRawLines(const std::filesystem::path& path) {
  std::error_code ec;
  // Passing ec keeps is_regular_file from throwing. A folder, or a path whose status cannot be
  // read, counts as missing.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return splitLines(*bytes);
}

std::string restoreLine(std::string_view storedBytes) {
  // Unscrambling works on the stored bytes, so it has to come before the code-page conversion.
  return cp1252ToUtf8(unscrambleLine(storedBytes));
}

// Code before the first ";", text behind it; no ";" gives an empty code and
// the whole line as text.
ListEntry splitListLine(std::string_view line) {
  const auto semicolon = line.find(';');
  if (semicolon == std::string_view::npos) return {"", std::string(line)};
  return {std::string(line.substr(0, semicolon)), std::string(line.substr(semicolon + 1))};
}

std::filesystem::path inFolder(const std::filesystem::path& folder, std::string_view name) {
  return folder / std::filesystem::path(std::string(name));
}

}  // namespace

bool readLayerConditions(const std::filesystem::path& programFolder, ComponentMatrix& matrix) {
  const auto lines = readRawLines(inFolder(programFolder, kLayerConditionsFile));
  if (!lines) return false;
  ComponentMatrix read;
  for (const auto& stored : *lines) read.appendRow(splitMatrixFields(restoreLine(stored)));
  matrix = std::move(read);
  return true;
}

bool readCodeLists(const std::filesystem::path& programFolder, ListTable& lists) {
  const auto lines = readRawLines(inFolder(programFolder, kCodeListsFile));
  if (!lines) return false;
  ListTable read;
  ListTable::Pair* current = nullptr;
  for (const auto& stored : *lines) {
    const std::string line = restoreLine(stored);
    // A line starting with "*" opens a new list. "*L12;Title" gives a header with code "L12" and
    // text "Title".
    if (!line.empty() && line.front() == '*') {
      current = &read.addPair(splitListLine(std::string_view(line).substr(1)));
    } else if (current) {
      current->push_back(splitListLine(line));
    }
  }
  lists = std::move(read);
  return true;
}

void readDrillMasters(const std::filesystem::path& programFolder, ListTable& lists) {
  const auto lines = readRawLines(inFolder(programFolder, kDrillMastersFile));
  if (!lines) return;
  auto& pair = lists.addPair({"L" + std::to_string(kDrillMasterList), std::string(kDrillMasterTitle)});
  for (const auto& stored : *lines) {
    // bohrmeister.dat is not scrambled, so only the code-page conversion applies. The name serves
    // as both code and text.
    std::string name = cp1252ToUtf8(stored);
    pair.push_back({name, name});
  }
}

}  // namespace velda
