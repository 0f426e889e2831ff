/*
 * Reads and writes the dynamic probing sheet of an exposure as the file E.rso. writeProbingFile
 * joins the three masked header fields and the free text with "§", then appends one fieldLine per
 * data row. readProbingFile clears the data rows, reads the file back through readRecordLines and
 * parseFieldLine, and reports refused numbers and lines past the grid in its UnreadReport.
 * probingDefaultsFor supplies the header values for a missing file, and maskedField keeps each
 * header field at its fixed width on both paths.
 */
#include "store/probing_file.h"

#include <algorithm>
#include <array>

#include "base/text_codec.h"
#include "store/field_line.h"
#include "store/number_field_check.h"
#include "store/project_folder.h"
#include "store/single_record_io.h"

namespace velda {
namespace {
const char* const kProbingExtension = ".rso";

struct TypeDefaults {
  std::string_view type;
  std::string_view tipArea, dropHeight, hammerMass;
};
// Tip area [cm2], drop height [cm] and hammer mass [kg] per probing type.
constexpr std::array<TypeDefaults, 7> kTypeDefaults{{
    {"51", "5", "50", "10"},
    {"52", "10", "50", "10"},
    {"53", "10", "50", "20"},
    {"54", "10", "50", "50"},
    {"55", "15", "50", "50"},
    {"56", "15", "50", "200"},
    {"57", "20", "50", "200"},
}};

constexpr std::string_view kDepthLabel = "bis Tiefe [m]";
constexpr std::string_view kBlowsLabel = "Schläge / 10cm";

// Depths and blow counts go into the diagram's coordinates.
void takeNumber(std::string& field, std::string value, std::string_view label,
                RefusedNumbers& refused) {
  // A refused value leaves the field untouched; readProbingFile has already cleared it, so the
  // cell stays empty and the value is named in refused.
  if (isInsaneNumber(value)) {
    refused.add(label, value);
  } else {
    field = std::move(value);
  }
}

// The header split at every "§"; the free text keeps any "§" of its own.
std::array<std::string, 4> headerFields(std::string_view line) {
  // Splits at the first three "§" only: "5 §50 §10 §a§b" gives a fourth field "a§b". A header with
  // fewer separators leaves the later fields empty.
  std::array<std::string, 4> fields;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto at = line.find(kSectionSign);
    if (at == std::string_view::npos) {
      fields[i] = std::string(line);
      return fields;
    }
    fields[i] = std::string(line.substr(0, at));
    line.remove_prefix(at + kSectionSign.size());
  }
  fields[3] = std::string(line);
  return fields;
}

}  // namespace

// Exact string match, so a type written with a blank, such as " 51", finds no entry.
std::optional<ProbingDefaults> probingDefaultsFor(std::string_view exposureType) {
  for (const auto& entry : kTypeDefaults) {
    if (entry.type == exposureType) {
      return ProbingDefaults{std::string(entry.tipArea), std::string(entry.dropHeight),
                             std::string(entry.hammerMass)};
    }
  }
  return std::nullopt;
}

std::string maskedField(std::string_view value, int positions) {
  // Cuts or pads to the given width: "5" in 2 positions becomes "5 ", and "1234" in 3 becomes
  // "123". utf8Length counts an umlaut as one position.
  auto field = utf8Left(value, static_cast<std::size_t>(positions));
  for (auto n = utf8Length(field); n < static_cast<std::size_t>(positions); ++n) field += ' ';
  return field;
}

Status writeProbingFile(const ProbingSheet& sheet, const std::filesystem::path& projectFolder,
                        std::string_view exposureName) {
  // Refused before any line is built, so nothing is written.
  if (exposureName.empty()) return Status::failure(std::string(kNoExposureNameMessage));
  // The masked fields always hold their full width, blanks where unfilled.
  std::string header = maskedField(sheet.tipArea, kTipAreaPositions);
  // Each field keeps its full width, so the reader finds the same blanks it expects, such as two
  // blanks for an empty tip area.
  header.append(kSectionSign).append(maskedField(sheet.dropHeight, kDropHeightPositions));
  header.append(kSectionSign).append(maskedField(sheet.hammerMass, kHammerMassPositions));
  header.append(kSectionSign).append(sheet.freeText);
  std::vector<std::string> lines{header};
  // Row 0 is the header row and is skipped, so file line k holds grid row k, the order the reader
  // uses.
  for (std::size_t row = 1; row < sheet.rows.size(); ++row) {
    lines.push_back(fieldLine(sheet.rows[row].depth, sheet.rows[row].blows));
  }
  return writeRecordLines(exposureFilePath(projectFolder, exposureName, kProbingExtension), lines);
}

Result<ProbingRead> readProbingFile(ProbingSheet& sheet, const std::filesystem::path& projectFolder,
                                    std::string_view exposureName,
                                    const ProbingDefaults& defaults) {
  ProbingRead result;
  // Ensures row 0 exists, so the loops starting at row 1 and the header row stay valid.
  if (sheet.rows.empty()) sheet.rows.emplace_back();
  // Clearing first means a file shorter than the grid leaves no old values in the rows it does not
  // reach.
  for (std::size_t row = 1; row < sheet.rows.size(); ++row) sheet.rows[row] = ProbingRow{};

  const auto path = exposureFilePath(projectFolder, exposureName, kProbingExtension);
  // An empty exposure name reads nothing from disk and goes on with an empty RecordLines.
  auto read = exposureName.empty() ? Result<RecordLines>(RecordLines{}) : readRecordLines(path);
  if (!read) return read.status();
  const RecordLines& file = *read;
  result.found = file.found;
  if (!file.found) {
    // With no file, the header shows the type's defaults, masked to their widths.
    sheet.tipArea = maskedField(defaults.tipArea, kTipAreaPositions);
    sheet.dropHeight = maskedField(defaults.dropHeight, kDropHeightPositions);
    sheet.hammerMass = maskedField(defaults.hammerMass, kHammerMassPositions);
    sheet.freeText.clear();
    return result;
  }
  // An existing but empty file keeps the header as it was and leaves the data rows cleared.
  if (file.lines.empty()) return result;

  const auto fields = headerFields(file.lines.front());
  // Two blanks are an empty tip-area field: the header was never filled.
  if (fields[0] != "  ") {
    // Only a filled tip area takes the header; otherwise the sheet's header stays and headerTaken
    // remains false.
    sheet.tipArea = maskedField(fields[0], kTipAreaPositions);
    sheet.dropHeight = maskedField(fields[1], kDropHeightPositions);
    sheet.hammerMass = maskedField(fields[2], kHammerMassPositions);
    sheet.freeText = fields[3];
    result.headerTaken = true;
  }
  // Line k holds grid row k; the grid never grows past its last row.
  const std::size_t rows = std::min(file.lines.size(), kProbingGridRows);
  // Example: a file of 620 lines gives 500 rows, and the 120 lines past the grid go into unread.
  // The grid grows to the rows needed but never shrinks.
  if (sheet.rows.size() < rows) sheet.rows.resize(rows);
  RefusedNumbers refused;
  for (std::size_t k = 1; k < rows; ++k) {
    auto value = parseFieldLine(file.lines[k]);
    takeNumber(sheet.rows[k].depth, std::move(value.code), kDepthLabel, refused);
    takeNumber(sheet.rows[k].blows, std::move(value.text), kBlowsLabel, refused);
  }
  // All refused numbers of the file go into a single message.
  if (!refused.empty()) result.unread.add(refused.message(quotedPath(path)));
  if (file.lines.size() > rows) {
    const auto notRead = file.lines.size() - rows;
    result.unread.add(
        "Die Datei " + quotedPath(path) + " hat mehr Zeilen, als das Raster der Rammsondierung (" +
        std::to_string(kProbingGridRows) + " Zeilen) aufnehmen kann; " +
        std::to_string(notRead) +
        (notRead == 1 ? " Zeile wurde" : " Zeilen wurden") + " nicht gelesen.");
  }
  return result;
}

}  // namespace velda
