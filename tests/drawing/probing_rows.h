#pragma once
// Probing grids for the probing drawing tests: the header row, then one row
// per 10 cm with the given counts ("" for an empty step).
#include <cstdio>
#include <string>
#include <vector>

#include "store/probing_file.h"

namespace velda::test {

inline std::vector<ProbingRow> probingRows(const std::vector<std::string>& counts) {
  std::vector<ProbingRow> rows{ProbingRow{}};
  for (std::size_t r = 1; r <= counts.size(); ++r) {
    char depth[16];
    std::snprintf(depth, sizeof depth, "%.2f", static_cast<double>(r) / 10.0);
    rows.push_back({depth, "", counts[r - 1]});
  }
  return rows;
}

inline std::vector<std::string> plottedOf(const std::vector<ProbingRow>& rows) {
  std::vector<std::string> plotted;
  for (std::size_t r = 1; r < rows.size(); ++r) plotted.push_back(rows[r].plotted);
  return plotted;
}

}  // namespace velda::test
