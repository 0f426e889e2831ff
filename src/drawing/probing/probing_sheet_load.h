#pragma once
// The probing grid as the probing drawings read it: one row per 10 cm down
// to the exposure's end depth, filled from the probing file.
#include <filesystem>
#include <string_view>

#include "base/outcome.h"
#include "store/page_grid.h"
#include "store/probing_file.h"

namespace velda {

// The grid's rows for an end depth: the header row, then one row per 10 cm
// ("0.10", "0.20", ...), never more than the grid holds.
ProbingSheet probingGridFor(double endDepth);

// The first row the probing shows: 1, or, when the exposure's first section
// is a drilling and no probing, the row below the depth at which the second
// section begins.
std::size_t firstProbingRow(const PageGrid& exposurePage);

// Builds the grid for the end depth and reads the probing file into it;
// the defaults come from the exposure type of the first probing section. A
// row the file leaves without a depth keeps the depth of its 10 cm step, so
// every step has a place in the drawing.
struct LoadedProbing {
  ProbingSheet sheet;
  UnreadReport unread;  // what the file held but the grid could not take
};
Result<LoadedProbing> loadProbingSheet(const std::filesystem::path& projectFolder,
                                      std::string_view exposureName,
                                      const PageGrid& exposurePage, double endDepth);

}  // namespace velda
