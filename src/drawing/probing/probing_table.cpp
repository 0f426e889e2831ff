/*
 * Draws the blow-count table below the head at negative y: a grid with doubled lines under the
 * headings and left of the first count column, a metre number per line, and each count
 * right-aligned in its 10 cm column. Counts that are not whole numbers are skipped and their
 * depths gathered into one failure, while the rest is drawn.
 */
#include "drawing/probing/probing_table.h"

#include <string>
#include <string_view>

#include "drawing/probing/probing_values.h"
#include "drawing/text_metrics.h"

namespace velda {
namespace {

constexpr std::string_view kTableLayer = "RAMMTABELLE";
constexpr double kTextHeight = 2.5;
constexpr double kLeft = 25.0;
constexpr double kRight = 140.0;
constexpr double kLineHeight = 5.0;

void horizontal(DrawingCanvas& canvas, double y) {
  canvas.dxf_linie(kTableLayer, LineType::Continuous, kLeft, y, kRight, y);
}

void rightAligned(DrawingCanvas& canvas, const std::string& text, double right, double y) {
  canvas.dxf_text(kTableLayer, text, right - textWidthAtHeightMm(text, kTextHeight), y,
                  kTextHeight, 0);
}

}  // namespace

Status drawProbingTable(DrawingCanvas& canvas, const std::vector<ProbingRow>& rows,
                        bool pdfMode) {
  const std::size_t rowCount = rows.size();
  // Each line holds ten steps: 31 rows (header plus 3 m) give 30 / 10 + 1 = 4 lines, the last
  // holding only the 3.00 m count in column 0.
  const int lines = static_cast<int>((rowCount - 1) / 10 + 1);

  // The top edge at -10, and three close lines around -15 that thicken the rule under the column
  // headings.
  for (const double y : {-10.0, -15.0, -14.9, -15.1}) horizontal(canvas, y);
  // Four lines give a bottom at -35.
  const double bottom = -kLineHeight * lines - 15.0;
  // The left edge, and a doubled line round x 40 that sets off the metre column; x 40 itself comes
  // from the next loop.
  for (const double x : {25.0, 39.9, 40.1}) {
    canvas.dxf_linie(kTableLayer, LineType::Continuous, x, -10, x, bottom);
  }
  // Eleven verticals, 10 mm apart, bound the ten count columns.
  for (int x = 40; x <= 140; x += 10) {
    canvas.dxf_linie(kTableLayer, LineType::Continuous, x, -10, x, bottom);
  }
  // Separators at -20, -25, ...; the one for i = lines - 1 meets the verticals' bottom end.
  for (int i = 0; i < lines; ++i) horizontal(canvas, -kLineHeight * i - 20.0);

  for (int column = 0; column < 10; ++column) {
    // Heading "10 c" is centred at x 45 + 10 c, so "0" sits at 45 and "90" at 135.
    const std::string head = std::to_string(10 * column);
    canvas.dxf_text(kTableLayer, head,
                    45.0 + 10.0 * column - textWidthAtHeightMm(head, kTextHeight) / 2.0, -14,
                    kTextHeight, 0);
  }
  canvas.dxf_text(kTableLayer, "bis TIEFE [cm] -->", 80, -7, kTextHeight, 0);
  canvas.dxf_text(kTableLayer, "<-- bis TIEFE [m]", pdfMode ? 20 : 23, -50, kTextHeight, 90);
  for (int i = 0; i < lines; ++i) {
    // Metre i ends at x 35 on the baseline -19 - 5 i.
    rightAligned(canvas, std::to_string(i), 35, -kLineHeight * i - 19.0);
  }

  std::string unreadDepths;
  for (std::size_t r = 1; r < rowCount; ++r) {
    const std::string& count = rows[r].blows;
    if (count.empty()) continue;
    // The count is not drawn; only its depth is remembered for the failure.
    if (!probingCount(count)) {
      unreadDepths += (unreadDepths.empty() ? "" : ", ") + rows[r].depth;
      continue;
    }
    // Row r goes to column r % 10 of line r / 10: row 23 (2.30 m) ends at x 80 on y -29.
    rightAligned(canvas, count, 50.0 + 10.0 * static_cast<double>(r % 10),
                 -kLineHeight * static_cast<double>(r / 10) - 19.0);
  }
  if (unreadDepths.empty()) return {};
  return Status::failure(
      "Rammtabelle: Schlagzahlen, die keine ganzen Zahlen sind, ausgelassen (bis Tiefe " +
      unreadDepths + " m)");
}

}  // namespace velda
