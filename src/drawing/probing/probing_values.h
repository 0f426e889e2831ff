#pragma once
// The value each 10 cm step of a dynamic probing is drawn with. A count
// typed once for several steps (the total in the first, "0" in the ones
// after it) is spread evenly over them; a count above 100 is drawn as 100.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "store/probing_file.h"

namespace velda {

// A blow count as the grid holds it: digits only. nullopt for an empty or
// any other text.
std::optional<int> probingCount(std::string_view text);

// A depth or height as stored, "." or "," as decimal point; nullopt when it
// is no finite number.
std::optional<double> probingNumber(std::string_view text);

// A number with two decimals, as depths and plotted values are written.
std::string twoDecimalText(double value);

// Fills the plotted column of rows[firstRow] down to the last row (rows[0]
// is the header row). A count that is no whole number counts as an empty
// step; the failure names the depth of each such step, and everything else
// is filled all the same. The last row keeps an empty plotted value when it
// has no count: its step is drawn empty.
Status computePlottedValues(std::vector<ProbingRow>& rows, std::size_t firstRow);

}  // namespace velda
