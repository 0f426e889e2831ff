/*
 * Parses the grid's texts and derives the value each step is plotted with. probingCount and
 * probingNumber read counts and depths, and twoDecimalText writes them back. computePlottedValues
 * first clears the plotted column and collects the steps with unreadable counts. It then spreads
 * counts followed by zeros, caps counts above 100, and sets every other step that has no count to
 * "0".
 */
#include "drawing/probing/probing_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace velda {
namespace {

// Only the exact text "0" marks a step whose count was typed above it; "00" does not.
bool isZeroCount(const ProbingRow& row) { return row.blows == "0"; }

}  // namespace

std::string twoDecimalText(double value) {
  char buffer[32];
  // "%.2f" rounds to two decimals, so 0.1 gives "0.10".
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

std::optional<int> probingCount(std::string_view text) {
  // More than six digits is no blow count of 10 cm, and would overflow.
  if (text.empty() || text.size() > 6) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    return std::nullopt;
  }
  // "007" gives 7.
  return std::stoi(std::string(text));
}

std::optional<double> probingNumber(std::string_view text) {
  std::string normal(text);
  // The comma is made a decimal point, so "2,5" reads 2.5; only spaces are trimmed, not tabs.
  std::replace(normal.begin(), normal.end(), ',', '.');
  const auto first = normal.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const auto last = normal.find_last_not_of(' ');
  const std::string_view trimmed = std::string_view(normal).substr(first, last - first + 1);
  double value = 0;
  const auto [end, error] =
      std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  // Trailing text such as "2.5m" fails, and "inf" or "nan", which from_chars accepts, is refused
  // here.
  if (error != std::errc{} || end != trimmed.data() + trimmed.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

Status computePlottedValues(std::vector<ProbingRow>& rows, std::size_t firstRow) {
  if (rows.size() < 2) return {};
  const std::size_t last = rows.size() - 1;
  // A firstRow of 0 is raised to 1, so the header row is never touched.
  firstRow = std::max<std::size_t>(firstRow, 1);
  std::string unreadDepths;
  for (std::size_t r = firstRow; r <= last; ++r) {
    ProbingRow& row = rows[r];
    // Rows above firstRow keep whatever plotted value they had.
    row.plotted.clear();  // computed afresh for every drawing
    if (!row.blows.empty() && !probingCount(row.blows)) {
      unreadDepths += (unreadDepths.empty() ? "" : ", ") + row.depth;
    }
  }

  // Stops before the last row so that rows[r + 1] exists.
  for (std::size_t r = firstRow; r < last; ++r) {
    ProbingRow& row = rows[r];
    const auto count = probingCount(row.blows);
    if (!count) continue;
    // Counts 12, 0, 0: zeros = 2, spread = round(12 / 3 * 10) / 10 = 4.0, and all three rows get
    // "4.00"; a count of 0 is never spread.
    if (*count != 0 && isZeroCount(rows[r + 1])) {
      std::size_t zeros = 0;
      while (r + 1 + zeros <= last && isZeroCount(rows[r + 1 + zeros])) ++zeros;
      const double spread =
          std::round(static_cast<double>(*count) / static_cast<double>(zeros + 1) * 10.0) / 10.0;
      for (std::size_t k = r; k <= r + zeros; ++k) rows[k].plotted = twoDecimalText(spread);
    } else if (*count >= 101) {
      row.plotted = "100";
    } else if (row.plotted.empty()) {
      row.plotted = std::to_string(*count);
    }
  }
  // The last row: its own count, unless a count spread from above already
  // reaches it.
  if (const auto count = probingCount(rows[last].blows); count && rows[last].plotted.empty()) {
    rows[last].plotted = std::to_string(*count);
  }
  for (std::size_t r = firstRow; r < last; ++r) {
    // Steps with no count, or an unreadable one, are drawn as 0; the last row is left as it is.
    if (rows[r].plotted.empty()) rows[r].plotted = "0";
  }
  if (unreadDepths.empty()) return {};
  return Status::failure("Schlagzahlen, die keine ganzen Zahlen sind, als leer gezeichnet (bis Tiefe " +
                         unreadDepths + " m)");
}

}  // namespace velda
