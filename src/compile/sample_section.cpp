// Soil and water samples of the exposure with their missing-input markers,
// the sample table of the profile drawing, and the water samples taken from
// the installations.
#include <array>
#include <vector>

#include "compile/compilation_sections.h"
#include "layer/soil_vocabulary.h"
#include "store/store_cell.h"

namespace velda::sections {
namespace {

constexpr int kLastSampleRow = 13;
constexpr int kKindRow = 2;
constexpr int kDepthToRow = 3;
constexpr int kMethodRow = 4;
constexpr int kDateRow = 5;
constexpr int kTargetRow = 6;
// The blow count of a penetration test stands where other samples have their lower depth.
constexpr std::string_view kBlowCountKind = "15";

constexpr int kLastWaterSampleRow = 10;
constexpr int kInstallationDesignationRow = 2;
constexpr int kMeasuringPointRow = 6;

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
  if (row == kKindRow) return &kKind;
  if (bgkMode) return nullptr;
  if (row == kMethodRow && (kind == "17" || kind == "18")) return &kMethod;
  if (row == kDateRow && kind != kBlowCountKind) return &kDate;
  if (row == kTargetRow && kind != kBlowCountKind) return &kTarget;
  return nullptr;
}

void sampleLine(CompilationContext& c, int column) {
  const auto& store = c.stores.samples;
  const bool codeForm = c.settings.codeForm;
  std::vector<CellValue> cells(kLastSampleRow + 1);
  for (int row = 1; row <= kLastSampleRow; ++row) cells[row] = cellValue(store.cell(column, row));
  // The drawing gets the depth as stored, never the marker.
  const std::string depthFrom = cells[1].text;
  cells[1] = c.keyValue(store.cell(column, 1));
  const std::string kind = cells[kKindRow].code;
  bool targetMissing = false;
  for (int row = 1; row <= kLastSampleRow; ++row) {
    if (!cells[row].code.empty()) continue;
    const Missing* missing = missingIn(row, kind, c.settings.bgkMode);
    if (missing == nullptr) continue;
    const std::string marker = c.settings.batchMode ? std::string("0") : std::string(missing->marker);
    cells[row] = {marker, marker};
    if (missing->clearsFlag) c.missingInput();
    if (row == kTargetRow) targetMissing = true;
  }

  std::string line = cells[1].in(codeForm);
  line += "/" + cells[kKindRow].in(codeForm);
  const std::string& depthTo = cells[kDepthToRow].in(codeForm);
  if (!cells[kDepthToRow].code.empty()) {
    if (!store.cell(column, kKindRow).starts_with(kBlowCountKind)) {
      line.insert(line.find('/'), "-" + depthTo);
    } else {
      line += " (n30=" + depthTo.substr(0, depthTo.find('.')) + ")";
    }
  }
  for (int row = kDepthToRow + 1; row <= kLastSampleRow; ++row)
    if (!cells[row].code.empty()) line += ", " + cells[row].in(codeForm);
  c.level1(line);

  auto& table = c.result.tables.samples;
  const int n = column + 1;
  table.setCell(sample_col::Number, n, std::to_string(n));
  table.setCell(sample_col::DepthFrom, n, depthFrom);
  table.setCell(sample_col::DepthTo, n, cells[kDepthToRow].text);
  table.setCell(sample_col::Kind, n, cells[kKindRow].code);
  table.setCell(sample_col::InvestigationMark, n,
                targetMissing ? std::string() : investigationMark(cells[kTargetRow].code));
}

// The measuring point of the installation a water sample was taken from.
std::string measuringPoint(const CompilationContext& c, const std::string& installationCell) {
  const auto& installations = c.stores.installations;
  for (int column = 0; column < installations.columnCount(); ++column)
    if (installations.cell(column, kInstallationDesignationRow) == installationCell)
      return cellValue(installations.cell(column, kMeasuringPointRow)).text;
  return {};
}

void waterSampleLine(CompilationContext& c, int column) {
  static constexpr std::array<Missing, 3> kMissing = {{
      {"ENTNAHMEART   F E H L T ! ! ! !", true},        // row 3
      {"ENTNAHMEDATUM   F E H L T ! ! ! !", true},      // row 4
      {"UNTERSUCHUNGSZIEL   F E H L T ! ! ! !", false},  // row 5
  }};
  const auto& store = c.stores.waterSamples;
  const bool codeForm = c.settings.codeForm;
  std::vector<CellValue> cells(kLastWaterSampleRow + 1);
  for (int row = 1; row <= kLastWaterSampleRow; ++row) cells[row] = cellValue(store.cell(column, row));
  // A sample without installation must not take the point of an installation without name.
  const std::string point =
      holdsValue(store.cell(column, 1)) ? measuringPoint(c, store.cell(column, 1)) : std::string();
  cells[1] = c.keyValue(store.cell(column, 1));
  for (int row = 3; row <= 5; ++row) {
    if (!cells[row].code.empty() || c.settings.bgkMode) continue;
    const auto& missing = kMissing[static_cast<std::size_t>(row - 3)];
    cells[row] = {std::string(missing.marker), std::string(missing.marker)};
    if (missing.clearsFlag) c.missingInput();
  }
  std::string line = "/WP aus: " + cells[1].in(codeForm);
  if (codeForm)
    line = cells[2].code + line;
  else
    line = cells[2].text + "m ab " + point + line;
  for (int row = 3; row <= kLastWaterSampleRow; ++row)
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
  if (!store.filled(0, 1)) return;
  c.blankLines(2, " ");
  c.level1("W A S S E R P R O B E N (Ausbau):");
  c.blankLines(1, " ");
  for (int column = 0; column < store.columnCount(); ++column)
    if (store.filled(column, 1)) waterSampleLine(c, column);
}

}  // namespace velda::sections
