/*
 * Draws the per-installation details below and beside the drawing. DetailDrawing keeps references
 * to the canvas, sources, state and notes. For each entry in list order, draw() adds its test
 * line, its water-sample lines, its well-head fittings and its rest-water mark, then writes the
 * head lines. Both lists start 4 mm below the end depth and move down 2 mm per line. Their current
 * y lives in the shared DrawingState, so the fittings and later steps see where they ended.
 */
#include "drawing/installation/installation_details.h"

#include "dictionary/field_rows.h"
#include "drawing/installation/well_head_fittings.h"
#include "drawing/text_metrics.h"
#include "store/store_cell.h"

namespace velda {
namespace {

namespace ws = row::water_sample;
constexpr auto C = LineType::Continuous;
constexpr double kHeight = 1.8;
constexpr int kHeightCode = 18;
constexpr double kNoRestWater = 999.0;
constexpr double kListGap = 2.0;
constexpr double kTestListX = 130.0;

class DetailDrawing {
 public:
  DetailDrawing(DrawingCanvas& canvas, const DetailSources& sources, DrawingState& state,
                DrawingNotes& notes)
      : canvas_(canvas), sources_(sources), state_(state), notes_(notes), x0_(state.xOffset) {}

  double y(double depth) const { return depthToY(depth, state_.scaleDenominator); }
  void text(std::string_view layer, std::string_view value, double x, double atY,
            double angle = 0.0) {
    canvas_.dxf_text(layer, value, x, atY, kHeight, angle);
  }

  void draw() {
    const double listStart = y(state_.endDepth) - 4.0;
    state_.waterSampleLineY = listStart;
    state_.testLineY = listStart;
    // The list headings appear only when the first water-sample column names an installation.
    // Tests are still listed without them.
    if (holdsValue(sources_.waterSamples.cell(0, ws::Installation))) {
      text(kRestWaterLayer, "Wasserproben Ausbau:", x0_, listStart);
      text(kRestWaterLayer, "Versuche:", x0_ + kTestListX, listStart);
    }
    const InstallationList& list = sources_.list;
    // True when the barrier note is empty or holds only spaces; passed to the fittings of every
    // entry.
    const bool flagEmpty =
        sources_.securityPage.text(row::security::BarrierNote).find_first_not_of(' ') ==
        std::string::npos;
    for (int i = 0; i < list.count(); ++i) {
      const InstallationEntry& entry = list.entries[static_cast<std::size_t>(i)];
      test(entry);
      waterSamples(entry);
      drawWellHeadFittings(canvas_, {list, i, flagEmpty}, state_);
      restWater(entry);
    }
    headLines();
  }

 private:
  void test(const InstallationEntry& e) {
    // readEntry sets 'A' for code 1 and 'P' for code 2; every other entry adds no test line.
    if (e.testKind != 'A' && e.testKind != 'P') return;
    // The y moves down before each line, so the first line sits 2 mm below the heading.
    state_.testLineY -= kListGap;
    const std::string kind = e.testKind == 'A' ? " Auffüllversuch mit " : " Pumpversuch mit ";
    text(kRestWaterLayer, "in " + e.name + kind + e.testRate + " l/s", x0_ + kTestListX,
         state_.testLineY);
  }

  void waterSamples(const InstallationEntry& e) {
    const RecordStore& samples = sources_.waterSamples;
    for (int column = 0; column < samples.columnCount(); ++column) {
      // Samples are matched to entries by name; a sample whose installation names no entry is
      // never listed.
      if (splitStoreCell(samples.cell(column, ws::Installation)).code != e.name) continue;
      const std::string depthText = splitStoreCell(samples.cell(column, ws::DepthFrom)).code;
      const FieldNumber depth = readFieldNumber(depthText);
      if (depth.notANumber()) {
        notes_.add(notANumberMessage("Wasserprobe in " + e.name + ": Teufe", depthText,
                                     "die Probe wurde nicht eingetragen."));
        continue;
      }
      const std::string date = splitStoreCell(samples.cell(column, ws::Date)).code;
      state_.waterSampleLineY -= kListGap;
      text(kRestWaterLayer,
           "in " + e.name + " WP/" + shownHeight(e.height1 - depth.value.value_or(0.0), state_) +
               " am " + drawingDateText(date),
           x0_, state_.waterSampleLineY);
    }
  }

  void restWater(const InstallationEntry& e) {
    const double w = e.restWaterDepth;
    // readEntry stores 1000 for an empty rest water level, so the marker is skipped. The negated
    // test also skips NaN.
    if (!(w < kNoRestWater)) return;
    const double ground =
        readFieldNumber(sources_.sitePage.text(row::site::GroundLevelTarner)).value.value_or(0.0);
    // Depth of the level below ground: example ground 100, height1 101 (pipe top 1 m above
    // ground), w 3 gives y for 2 m.
    const double r = y(ground - e.height1 + w);
    const double x = e.centreX;
    // The level line runs right to a vertical tick 4 mm further per table position; at position
    // count it falls on the heading line drawn by drawInstallationHeadings.
    const double xr = x0_ + 4.0 * e.position + 109.0;
    canvas_.dxf_linie(kRestWaterLayer, C, x - 0.9, r, xr, r);
    canvas_.dxf_linie(kRestWaterLayer, C, xr, r - 5.0, xr, r + 5.0);
    // Three shrinking dashes under the level: half-widths 0.9, 0.5 and 0.1 at 0.5, 1.0 and 1.5 mm
    // below.
    const double signs[][2] = {{0.5, 0.9}, {1.0, 0.5}, {1.5, 0.1}};
    for (const auto& [below, half] : signs)
      canvas_.dxf_linie(kRestWaterLayer, C, x - half, r - below, x + half, r - below);
    const std::string height = shownHeight(e.height1 - w, state_);
    const std::string date =
        e.restWaterDate.empty() ? "" : " am " + drawingDateText(e.restWaterDate);
    const std::string name = "RWSP von " + e.name + ":";
    // In PDF mode the height stands beside the mark, and the full line goes into a list under the
    // end depth, 0.4 m lower per position.
    if (state_.pdfMode) {
      text(kRestWaterLayer, height, x0_ + 4.0 * e.position + 96.0, r + 1.0);
      text(kRestWaterLayer, name + height + date, x0_ + 65.0,
           y(state_.endDepth + 0.4 * (e.position - 1)) - 4.0);
      return;
    }
    // Otherwise both texts are set vertically. The name is shifted down by its own width so it
    // ends at the level and the height starts just above it.
    const double textX = x0_ + 112.5 + 4.0 * (e.position - 1);
    text(kRestWaterLayer, height + date, textX, r + 1.0, 90.0);
    text(kRestWaterLayer, name, textX, r - textWidthMm(name, kHeightCode), 90.0);
  }

  void headLines() {
    const InstallationList& list = sources_.list;
    const int n = list.count();
    for (int i = 1; i <= n; ++i) {
      const InstallationEntry& e = list.entries[static_cast<std::size_t>(i - 1)];
      // Usage codes 1, 2 and 3; any other usage gets no head line.
      const char* kind = e.usage == '1'   ? "Pegel:"
                         : e.usage == '2' ? "Brunnen:"
                         : e.usage == '3' ? "Messrohr:"
                                          : nullptr;
      if (!kind) continue;
      // Lines stack up from y 35 at 5 mm each: with n = 3, entries 1, 2, 3 sit at 25, 30 and 35.
      canvas_.dxf_text("KOPF_TEXT", std::string(kind) + e.name, x0_, 35.0 - 5.0 * (n - i), 3.5,
                       0.0);
    }
  }

  DrawingCanvas& canvas_;
  const DetailSources& sources_;
  DrawingState& state_;
  DrawingNotes& notes_;
  double x0_;
};

}  // namespace

std::string drawingDateText(std::string_view stored) {
  // Cuts the last three characters, whatever they are, and appends "h". Texts without a colon, or
  // shorter than three characters, stay as stored.
  if (stored.find(':') == std::string_view::npos || stored.size() < 3) return std::string(stored);
  return std::string(stored.substr(0, stored.size() - 3)) + "h";
}

void drawInstallationDetails(DrawingCanvas& canvas, const DetailSources& sources,
                             DrawingState& state, DrawingNotes& notes) {
  DetailDrawing(canvas, sources, state, notes).draw();
}

}  // namespace velda
