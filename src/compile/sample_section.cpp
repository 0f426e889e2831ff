// Soil and water samples of the exposure with their missing-input markers,
// the sample table of the profile drawing, and the water samples taken from
// the installations.
#include <array>
#include <vector>

#include "compile/compilation_sections.h"
#include "dictionary/field_rows.h"
#include "layer/soil_vocabulary.h"
#include "store/store_cell.h"

namespace velda::sections {
namespace {

// Rows are counted from 1, so the vectors are sized `kLastSampleRow + 1` and index 0 stays unused.
constexpr int kLastSampleRow = 13;
// The blow count of a penetration test stands where other samples have their lower depth.
constexpr std::string_view kBlowCountKind = "15";

constexpr int kLastWaterSampleRow = 10;

// `marker` replaces an empty cell. `clearsFlag` decides whether `missingInput` is reported; the
// purpose marker is printed but not reported.
struct Missing {
  std::string_view marker;
  bool clearsFlag;
};

// The marker a row gets when its code is empty; none when nothing is missing.
const Missing* missingIn(int row, const std::string& kind, bool bgkMode) {
  static constexpr Missing kKind{"PROBENART   F E H L T ! ! ! !", true};
  static constexpr Missing kMethod{"ENTNAHMEART   F E H L T ! ! ! !", true};
  static constexpr Missing kDate{"ENTNAHMEDATUM   F E H L T ! ! ! !", true};
  static constexpr Missing kTarget{"UNTERSUCHUNGSZIEL   F E H L T ! ! ! !", false};
  // Kind is required even in BGK mode, and every other row only outside it. Method is required
  // only for kinds "17" and "18". Date and purpose are required for every kind except the blow
  // count kind.
  if (row == row::sample::Kind) return &kKind;
  if (bgkMode) return nullptr;
  if (row == row::sample::Method && (kind == "17" || kind == "18")) return &kMethod;
  if (row == row::sample::Date && kind != kBlowCountKind) return &kDate;
  if (row == row::sample::Purpose && kind != kBlowCountKind) return &kTarget;
  return nullptr;
}

void sampleLine(CompilationContext& c, int column) {
  const auto& store = c.stores.samples;
  const bool codeForm = c.settings.codeForm;
  std::vector<CellValue> cells(kLastSampleRow + 1);
  for (int row = 1; row <= kLastSampleRow; ++row) cells[row] = cellValue(store.cell(column, row));
  // The drawing gets the depth as stored, never the marker.
  const std::string depthFrom = cells[row::sample::DepthFrom].text;
  // Only the printed line uses the key value; `depthFrom` above keeps the stored text for the
  // table.
  cells[row::sample::DepthFrom] = c.keyValue(store.cell(column, row::sample::DepthFrom));
  const std::string kind = cells[row::sample::Kind].code;
  bool targetMissing = false;
  for (int row = 1; row <= kLastSampleRow; ++row) {
    if (!cells[row].code.empty()) continue;
    const Missing* missing = missingIn(row, kind, c.settings.bgkMode);
    if (missing == nullptr) continue;
    // In batch mode a missing cell becomes "0" instead of the marker text.
    const std::string marker = c.settings.batchMode ? std::string("0") : std::string(missing->marker);
    // Code and text are both set, so the row counts as filled below and prints in either form.
    cells[row] = {marker, marker};
    if (missing->clearsFlag) c.missingInput();
    if (row == row::sample::Purpose) targetMissing = true;
  }

  std::string line = cells[row::sample::DepthFrom].in(codeForm);
  line += "/" + cells[row::sample::Kind].in(codeForm);
  const std::string& depthTo = cells[row::sample::DepthTo].in(codeForm);
  if (!cells[row::sample::DepthTo].code.empty()) {
    // The kind is tested on the raw stored cell. A depth-to value is inserted before the first "/"
    // as a range, "1.00/kind" becoming "1.00-2.00/kind". For a blow count it is appended with its
    // decimals cut, "12.00" becoming " (n30=12)".
    if (!store.cell(column, row::sample::Kind).starts_with(kBlowCountKind)) {
      line.insert(line.find('/'), "-" + depthTo);
    } else {
      line += " (n30=" + depthTo.substr(0, depthTo.find('.')) + ")";
    }
  }
  // Every later row that has a code, markers included, is appended after a comma in row order.
  for (int row = row::sample::DepthTo + 1; row <= kLastSampleRow; ++row)
    if (!cells[row].code.empty()) line += ", " + cells[row].in(codeForm);
  c.level1(line);

  auto& table = c.result.tables.samples;
  const int n = column + 1;
  table.setCell(sample_col::Number, n, std::to_string(n));
  table.setCell(sample_col::DepthFrom, n, depthFrom);
  table.setCell(sample_col::DepthTo, n, cells[row::sample::DepthTo].text);
  table.setCell(sample_col::Kind, n, cells[row::sample::Kind].code);
  table.setCell(
      sample_col::InvestigationMark, n,
      targetMissing ? std::string() : investigationMark(cells[row::sample::Purpose].code));
}

// The measuring point of the installation a water sample was taken from.
std::string measuringPoint(const CompilationContext& c, const std::string& installationCell) {
  // Returns the first measuring point kind of the first installation whose designation equals the
  // raw cell, or empty when none matches.
  const auto& installations = c.stores.installations;
  for (int column = 0; column < installations.columnCount(); ++column)
    if (installations.cell(column, row::installation::Designation) == installationCell)
      return cellValue(installations.cell(column, row::installation::Point1Kind)).text;
  return {};
}

void waterSampleLine(CompilationContext& c, int column) {
  static constexpr std::array<Missing, 3> kMissing = {{
      {"ENTNAHMEART   F E H L T ! ! ! !", true},         // method
      {"ENTNAHMEDATUM   F E H L T ! ! ! !", true},       // date
      {"UNTERSUCHUNGSZIEL   F E H L T ! ! ! !", false},  // purpose
  }};
  const auto& store = c.stores.waterSamples;
  const bool codeForm = c.settings.codeForm;
  std::vector<CellValue> cells(kLastWaterSampleRow + 1);
  for (int row = 1; row <= kLastWaterSampleRow; ++row) cells[row] = cellValue(store.cell(column, row));
  // A sample without installation must not take the point of an installation without name.
  const int installation = row::water_sample::Installation;
  const std::string point = holdsValue(store.cell(column, installation))
                                ? measuringPoint(c, store.cell(column, installation))
                                : std::string();
  cells[installation] = c.keyValue(store.cell(column, installation));
  for (int row = row::water_sample::Method; row <= row::water_sample::Purpose; ++row) {
    // In BGK mode no water sample markers are written at all.
    if (!cells[row].code.empty() || c.settings.bgkMode) continue;
    // Method, date and purpose map to indexes 0 to 2 of `kMissing`, so these three rows must be
    // consecutive.
    const auto& missing = kMissing[static_cast<std::size_t>(row - row::water_sample::Method)];
    cells[row] = {std::string(missing.marker), std::string(missing.marker)};
    if (missing.clearsFlag) c.missingInput();
  }
  const CellValue& depth = cells[row::water_sample::DepthFrom];
  std::string line = "/WP aus: " + cells[installation].in(codeForm);
  // In code form the line reads like "2.50/WP aus: P1". Otherwise it reads like "2.50m ab
  // <point>/WP aus: P1", and the point is empty when no installation matched.
  if (codeForm)
    line = depth.code + line;
  else
    line = depth.text + "m ab " + point + line;
  for (int row = row::water_sample::Method; row <= kLastWaterSampleRow; ++row)
    if (!cells[row].code.empty()) line += ", " + cells[row].in(codeForm);
  c.level2(line);
}

}  // namespace

void samples(CompilationContext& c) {
  const auto& store = c.stores.samples;
  c.level1("B O D E N -u. W A S S E R P R O B E N (Aufschluss):");
  c.blankLines(1, " ");
  // Every stored sample is listed, also one whose depth is still empty.
  for (int column = 0; column < store.columnCount(); ++column)
    if (store.filled(column, 1)) sampleLine(c, column);
}

void waterSamples(CompilationContext& c) {
  const auto& store = c.stores.waterSamples;
  // If the first column's row 1 is empty, the whole section is skipped, heading included.
  if (!store.filled(0, 1)) return;
  c.blankLines(2, " ");
  c.level1("W A S S E R P R O B E N (Ausbau):");
  c.blankLines(1, " ");
  for (int column = 0; column < store.columnCount(); ++column)
    if (store.filled(column, 1)) waterSampleLine(c, column);
}

}  // namespace velda::sections
