/*
 * Builds the probing grid and fills it. probingGridFor creates one depth row per 10 cm step.
 * loadProbingSheet reads the probing file into that grid, with defaults taken from the exposure
 * page, and afterwards gives any row left without a depth its step depth back. firstProbingRow
 * tells the drawing at which row the probing begins.
 */
#include "drawing/probing/probing_sheet_load.h"

#include <cmath>
#include <string>
#include <utility>

#include "dictionary/field_rows.h"
#include "drawing/probing/probing_values.h"
#include "store/exposure_file.h"

namespace velda {
namespace {

namespace ex = row::exposure;

// Row r stands at r / 10 metres, so row 7 gets "0.70".
std::string stepDepth(std::size_t row) { return twoDecimalText(static_cast<double>(row) / 10.0); }

// The first section, from 1 up, whose kind yields probing defaults wins; with none a
// default-constructed set is used.
ProbingDefaults defaultsOf(const PageGrid& exposurePage) {
  for (int section = 1; section <= ex::Sections; ++section) {
    if (auto defaults = probingDefaultsFor(exposurePage.code(ex::inSection(section, ex::Kind)))) {
      return *defaults;
    }
  }
  return {};
}

}  // namespace

ProbingSheet probingGridFor(double endDepth) {
  ProbingSheet sheet;
  // An end depth of 3.04 m gives round(30.4) = 30 steps; NaN or infinity gives no rows.
  const double steps = std::isfinite(endDepth) ? std::round(endDepth * 10.0) : 0.0;
  // Capped at kProbingGridRows - 1 rows.
  const std::size_t rows =
      steps <= 0 ? 0 : std::min(static_cast<std::size_t>(steps), kProbingGridRows - 1);
  for (std::size_t r = 1; r <= rows; ++r) sheet.rows.push_back({stepDepth(r), "", ""});
  return sheet;
}

std::size_t firstProbingRow(const PageGrid& exposurePage) {
  if (isProbingExposureType(exposurePage.code(ex::inSection(1, ex::Kind)))) return 1;
  const auto from = probingNumber(exposurePage.code(ex::inSection(2, ex::DepthFrom)));
  // A missing, unreadable or non-positive start depth falls back to row 1.
  if (!from || *from <= 0) return 1;
  // A second section from 2.5 m gives step 25, so the probing starts at row 26.
  return static_cast<std::size_t>(std::lround(*from * 10.0)) + 1;
}

Result<LoadedProbing> loadProbingSheet(const std::filesystem::path& projectFolder,
                                      std::string_view exposureName,
                                      const PageGrid& exposurePage, double endDepth) {
  ProbingSheet sheet = probingGridFor(endDepth);
  auto read = readProbingFile(sheet, projectFolder, exposureName, defaultsOf(exposurePage));
  // A failed read returns its status and the grid is dropped.
  if (!read) return read.status();
  for (std::size_t r = 1; r < sheet.rows.size(); ++r) {
    if (sheet.rows[r].depth.empty()) sheet.rows[r].depth = stepDepth(r);
  }
  return LoadedProbing{std::move(sheet), read->unread};
}

}  // namespace velda
