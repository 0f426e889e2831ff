/*
 * Draws the pipe column: for each installation entry, the pipe bodies around the entry's centre x
 * and, in that entry's table column, the ticks, depth texts, filter dashes and labels.
 * drawPipeColumn works out the table geometry once from the entry count, then builds one
 * PipeStringDrawing per entry and calls draw. A string with usage '5' gets only its bodies and a
 * drainage mark, with no heading and no table column. Every depth becomes a sheet y through
 * depthToY with the state's scale denominator.
 */
#include "drawing/installation/pipe_column.h"

#include <algorithm>
#include <array>

#include "store/store_cell.h"

namespace velda {
namespace {

constexpr std::string_view kPipeLayer = "AUSBAU_ROHR";
constexpr std::string_view kTableLayer = "ROHRKOLONNE";
constexpr std::string_view kFilterLayer = "FILTER";
constexpr double kHeight = 1.8;
// Upper limit for the width of one table column, applied in pipeTableOf.
constexpr double kMaxColumnWidth = 40.0;

// anyPipe false means materialName returns the name only when it is asked for a pipe without a
// filter section.
struct MaterialName {
  std::string_view code;
  std::string_view name;
  bool anyPipe;  // also named on filter pipes
};
// Scanned in order by materialName, and the first entry whose code matches decides.
constexpr std::array<MaterialName, 8> kMaterialNames{{
    {"pe", "Kunstst. (PE)", true},
    {"pv", "Kunstst. (PVC)", true},
    {"ss", "Stahl schwarz", true},
    {"szn", "Stahl verzi.", true},
    {"skb", "Stahl k-besch.", true},
    {"skk", "Stahl k+k-besch.", true},
    {"alu", "Alu", false},
    {"ABS", "ABS", false},
}};

// The label is followed by the diameter, so kind "v" with diameter 125 reads "Vollrohr/D125".
struct PipeKindLabel {
  std::string_view kind;
  std::string_view label;
};
constexpr std::array<PipeKindLabel, 3> kPipeKindLabels{{
    {"ar", "Abschlr./D"},
    {"v", "Vollrohr/D"},
    {"su", "Sumpfrohr/D"},
}};

// Draws one string of the pipe column and its table column.
class PipeStringDrawing {
 public:
  // left_ is this entry's column edge from its table position; half_ is where the filter boundary
  // lines and the FOK/FUK texts start in that column.
  PipeStringDrawing(DrawingCanvas& canvas, const InstallationEntry& entry, const PipeTable& table,
                    const DrawingState& state)
      : canvas_(canvas),
        entry_(entry),
        state_(state),
        left_(table.columnLeft(entry.position)),
        half_(table.columnWidth / 2.0) {}

  // For each pipe the order is body, table column, then either filter texts or plain labels.
  void draw(double groundLevelShown) {
    const bool drainage = entry_.usage == '5';
    if (!drainage) drawHeading(groundLevelShown);
    for (const PartialPipe& pipe : entry_.pipes) {
      drawBody(pipe);
      if (drainage) {
        drawDrainageMark(pipe);
        continue;
      }
      drawTableColumn(pipe);
      if (pipe.filterTop)
        drawFilter(pipe);
      else
        drawPlainLabels(pipe);
    }
    // Each pipe's table column writes only its top depth, so the bottom of the last pipe gets its
    // own tick and text here.
    if (!drainage && !entry_.pipes.empty()) {
      const PartialPipe& last = entry_.pipes.back();
      tick(last.to);
      text(last.toText, left_ + 0.8, y(last.to));
    }
  }

 private:
  double y(double depth) const { return depthToY(depth, state_.scaleDenominator); }
  // Half the drawn body width: diameter 125 with factor 1 gives 2.5 on either side of the centre.
  double halfWidth(const PartialPipe& pipe) const {
    return pipe.diameter / 50.0 * state_.diameterFactor;
  }
  // Empty values draw nothing, so optional fields can be passed without checking them first.
  void text(std::string_view value, double x, double atY, double angle = 0.0) {
    if (!value.empty()) canvas_.dxf_text(kTableLayer, value, x, atY, kHeight, angle);
  }
  void tick(double depth) {
    canvas_.dxf_linie(kTableLayer, LineType::Continuous, left_, y(depth), left_ + half_ - 1.0,
                      y(depth));
  }

  // Four upright texts 3 apart, starting 5 above the pipe top. H is the shown ground level minus
  // the top of the first pipe, or minus pipeTop when there are no pipes.
  void drawHeading(double groundLevelShown) {
    const double atY = y(entry_.pipeTop) + 5.0;
    const double firstFrom = entry_.pipes.empty() ? entry_.pipeTop : entry_.pipes.front().from;
    const std::string unit =
        state_.at(CodePosition::Datum) == 'w' ? "mTN" : withHeightDatum("müA", state_.heightDatum);
    text(entry_.name, left_ + 3.0, atY, 90.0);
    text("Y:" + entry_.easting + "/X:" + entry_.northing, left_ + 6.0, atY, 90.0);
    text("H: " + formatTwoDecimals(groundLevelShown - firstFrom) + unit, left_ + 9.0, atY, 90.0);
    text("ROK", left_ + 12.0, atY, 90.0);
  }

  void drawBody(const PartialPipe& pipe) {
    const double x = entry_.centreX;
    const double h = halfWidth(pipe);
    canvas_.dxf_rechteck(kPipeLayer, x - h, y(pipe.to), x + h, y(pipe.from));
    canvas_.dxf_linie(kPipeLayer, LineType::Continuous, x - h, y(pipe.from), x + h, y(pipe.from));
  }

  // The mark runs from the pipe top to the depth 2 m shallower, which is upward on the sheet, and
  // carries an upright text at its end.
  void drawDrainageMark(const PartialPipe& pipe) {
    const double x = entry_.centreX;
    canvas_.dxf_linie(kPipeLayer, LineType::Continuous, x, y(pipe.from), x, y(pipe.from - 2.0));
    canvas_.dxf_text(kPipeLayer, "Entwässerung", x, y(pipe.from - 2.0), kHeight, 90.0);
  }

  // Dashes 1 mm long every 2 mm down the filter section at x.
  void filterDashes(double x, double top, double bottom) {
    // The number of dashes is the filter length times 500 over the scale denominator, rounded: 2 m
    // at denominator 100 gives 10 dashes, placed 2 apart downward from y(top).
    const int count =
        static_cast<int>(nearestHalfEven((bottom - top) * 500.0 / state_.scaleDenominator));
    for (int j = 0; j < count; ++j) {
      canvas_.dxf_linie(kFilterLayer, LineType::Continuous, x, y(top) - 2.0 * j, x,
                        y(top) - 2.0 * j - 1.0);
    }
  }

  void drawTableColumn(const PartialPipe& pipe) {
    tick(pipe.from);
    // Expects filterBottom to be set whenever filterTop is set, because it is dereferenced without
    // a check.
    if (pipe.isFilterPipe() && pipe.filterTop) {
      filterDashes(left_, *pipe.filterTop, *pipe.filterBottom);
      filterDashes(left_ + 0.4, *pipe.filterTop, *pipe.filterBottom);
    } else {
      for (const double x : {left_, left_ + 0.4})
        canvas_.dxf_linie(kTableLayer, LineType::Continuous, x, y(pipe.from), x, y(pipe.to));
    }
    text(pipe.fromText, left_ + 0.8, y(pipe.from) + 0.2);
  }

  // A "?" is put in front when the filter boundary lies exactly on the pipe end: a filter top of
  // 3.0 on a pipe starting at 3.0 reads "?FOK " followed by its text.
  void drawFilter(const PartialPipe& pipe) {
    const double x = entry_.centreX;
    const double h = halfWidth(pipe);
    const double top = *pipe.filterTop;
    const double bottom = *pipe.filterBottom;
    for (const double depth : {top, bottom}) {
      canvas_.dxf_linie(kPipeLayer, LineType::Continuous, x - h, y(depth), x + h, y(depth));
      canvas_.dxf_linie(kTableLayer, LineType::Continuous, left_ + half_, y(depth),
                        left_ + half_ + 10.0, y(depth));
    }
    text((top == pipe.from ? "?FOK " : "FOK ") + pipe.filterTopText, left_ + half_ + 0.1,
         y(top) + 0.2);
    text((bottom == pipe.to ? "?FUK " : "FUK ") + pipe.filterBottomText, left_ + half_ + 0.1,
         y(bottom) + 0.2);
    // Dash columns stand on whole-number x strictly inside the body, so none lands on the outline:
    // x 50 with h 2.5 gives columns from 48 to 52.
    for (double k = nearestHalfEven(x - h); k <= nearestHalfEven(x + h); k += 1.0)
      if (x - h < k && k < x + h) filterDashes(k, top, bottom);
    const double labelX = left_ + 0.8;
    // Only "fu" and "fs" pipes get the Filter/D line. The material is looked up with filterSection
    // true, so alu and ABS stay unnamed here.
    if (pipe.isFilterPipe()) text("Filter/D" + std::to_string(pipe.diameter), labelX, y(top) - 2.1);
    text(materialName(pipe.material, true), labelX, y(top) - 4.2);
    text((pipe.kind == "fu" ? "SW " : "LW ") + pipe.slotWidth + "mm", labelX, y(top) - 6.3);
    text(pipe.remark, labelX, y(top) - 8.4);
  }

  void drawPlainLabels(const PartialPipe& pipe) {
    const double labelX = left_ + 0.8;
    std::string label;
    for (const PipeKindLabel& kind : kPipeKindLabels)
      if (pipe.kind == kind.kind) label = std::string(kind.label) + std::to_string(pipe.diameter);
    // A kind beginning with "Nei" is shown as it is written. Any other kind that is not in the
    // table gets an empty label and draws nothing.
    if (pipe.kind.starts_with("Nei")) label = pipe.kind;
    text(label, labelX, y(pipe.from) - 2.1);
    text(materialName(pipe.material, false), labelX, y(pipe.from) - 4.2);
    text(pipe.remark, labelX, y(pipe.from) - 6.3);
  }

  DrawingCanvas& canvas_;
  const InstallationEntry& entry_;
  const DrawingState& state_;
  double left_;
  double half_;
};

}  // namespace

// Count 3 at offset 0 on portrait gives left 127, right 186 and a width of 59/3 ≈ 19.67. A single
// landscape string gets min(152, 40) = 40. A count of zero or less returns all zeros.
PipeTable pipeTableOf(int count, const DrawingState& state) {
  PipeTable table;
  if (count <= 0) return table;
  const double x0 = state.xOffset;
  table.left = x0 + 4.0 * count + 115.0;
  const double right = x0 + (state.landscapeFamily() ? 271.0 : 186.0);
  table.columnWidth = std::min((right - table.left) / count, kMaxColumnWidth);
  return table;
}

std::string_view materialName(std::string_view code, bool filterSection) {
  for (const MaterialName& material : kMaterialNames)
    if (material.code == code && (material.anyPipe || !filterSection)) return material.name;
  return {};
}

void drawPipeColumn(DrawingCanvas& canvas, const InstallationList& list, const DrawingState& state,
                    double groundLevelShown) {
  const PipeTable table = pipeTableOf(list.count(), state);
  for (const InstallationEntry& entry : list.entries)
    PipeStringDrawing(canvas, entry, table, state).draw(groundLevelShown);
}

}  // namespace velda
