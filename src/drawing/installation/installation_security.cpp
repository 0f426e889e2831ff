/*
 * Draws the shaft around the pipe heads, its cover, a barrier or a sign board, and their labels.
 * drawInstallationSecurity first reads the shaft and cover values from the security page through
 * securityValue, which notes any that are no number. It then gets the cover top from coverTopOf
 * and the wall positions from shaftExtentOf. A SecurityDrawing then draws the parts in turn on
 * kSecurityLayer. The returned Shaft stays all zero unless both the shaft diameter and the shaft
 * depth are numbers. The barrier or sign board depends only on the flag text, so it is drawn even
 * without a shaft.
 */
#include "drawing/installation/installation_security.h"

#include <cmath>

#include "dictionary/field_rows.h"
#include "drawing/installation/backfill_signature.h"
#include "drawing/installation/measuring_point_mark.h"
#include "drawing/text_metrics.h"
#include "store/store_cell.h"

namespace velda {
namespace {

namespace sec = row::security;
constexpr auto C = LineType::Continuous;
constexpr double kHeight = 1.8;
constexpr int kHeightCode = 18;
// Labels in the head area end here, right of the x offset.
constexpr double kLabelEnd = 49.0;
constexpr std::string_view kShaftFill = "5";  // signature circles of 0.35 mm

// A security value; no number is noted and read as missing.
std::optional<double> securityValue(const PageGrid& page, int row, std::string_view label,
                                    DrawingNotes& notes) {
  // An empty text gives nullopt without a note; only a non-empty text that is no number is noted.
  const FieldNumber number = readFieldNumber(page.text(row));
  if (number.notANumber()) {
    notes.add(notANumberMessage("Ausbau-Sicherung: " + std::string(label), page.text(row),
                                "der Wert wurde als nicht angegeben gezeichnet."));
  }
  return number.value;
}

class SecurityDrawing {
 public:
  SecurityDrawing(DrawingCanvas& canvas, const SecuritySources& sources, const DrawingState& state)
      : canvas_(canvas), sources_(sources), state_(state), x0_(state.xOffset) {}

  // Converts a depth in metres into a sheet y through depthToY at the state's scale denominator.
  double y(double depth) const { return depthToY(depth, state_.scaleDenominator); }
  double firstHalfWidth() const {
    // Without casing sections this is 0, so the sign board post and the depth label fall back to
    // positions without the casing width.
    return sources_.casing.empty() ? 0.0 : sources_.casing.front().halfWidth();
  }

  void line(double x1, double y1, double x2, double y2) {
    canvas_.dxf_linie(kSecurityLayer, C, x1, y1, x2, y2);
  }
  // A label in the head area, ending at the label column, with its leader.
  void headLabel(const std::string& text, double labelY, double fromX, double fromY) {
    // The leader runs from the labelled point to the tick's right end at x0+55, and the tick spans
    // 50..55. The text is right-aligned to end at x0+49, 1 mm short of the tick. For example, a
    // text 10 mm wide starts at x0+39.
    line(fromX, fromY, x0_ + 55.0, labelY);
    line(x0_ + 50.0, labelY, x0_ + 55.0, labelY);
    canvas_.dxf_text(kSecurityLayer, text, x0_ + kLabelEnd - textWidthMm(text, kHeightCode), labelY,
                     kHeight, 0.0);
  }

  void polyline(std::initializer_list<DrawingPoint> points) {
    VertexBuffer& vertices = canvas_.vertices();
    // The vertex buffer is 1-based, so the pre-increment fills indices 1..n; the count must be set
    // before the vertices.
    vertices.setCount(points.size());
    std::size_t i = 0;
    for (const DrawingPoint& p : points) vertices.set(++i, p.x, p.y);
    canvas_.dxf_plinie(kSecurityLayer, C);
  }

  // Each wall is one polyline. It runs 0.5 mm inside the wall from the floor up to the cover top,
  // steps out to the wall and down again to the floor, then runs along the floor to the outermost
  // pipe edge on that side.
  void shaft(const ShaftExtent& e, double w, double depth, double leftPipe, double rightPipe) {
    const double yT = y(depth);
    polyline(
        {{e.left + 0.5, yT}, {e.left + 0.5, y(w)}, {e.left, y(w)}, {e.left, yT}, {leftPipe, yT}});
    polyline({{e.right - 0.5, yT},
              {e.right - 0.5, y(w)},
              {e.right, y(w)},
              {e.right, yT},
              {rightPipe, yT}});
    const InstallationList& list = sources_.list;
    // Floor pieces fill only the gaps between neighbouring pipes in left-to-right order, so the
    // floor is never drawn across a pipe.
    for (int j = 0; j + 1 < list.count(); ++j)
      line(list.leftToRight(j).rightEdge(), yT, list.leftToRight(j + 1).leftEdge(), yT);
  }

  void wedges(const ShaftExtent& e, double w) {
    // Each wedge runs from the wall to 1.2 mm outside it, at sheet y 0.
    const std::pair<double, double> sides[] = {{e.left, e.left - 1.2}, {e.right, e.right + 1.2}};
    for (const auto& [wall, outer] : sides) {
      VertexBuffer& vertices = canvas_.vertices();
      vertices.setCount(4);
      vertices.set(1, outer, 0.0);
      // Vertices 1 and 2 are the same point, so the four-vertex solid comes out as a triangle:
      // outer point, wall at the cover top, wall at y 0.
      vertices.set(2, outer, 0.0);
      vertices.set(3, wall, y(w));
      vertices.set(4, wall, 0.0);
      canvas_.dxf_solid(kSecurityLayer);
    }
  }

  void cover(const ShaftExtent& e, double w, double width, const CoverTop& top) {
    const PageGrid& page = sources_.securityPage;
    // The cover is centred on the shaft. Short lines join each wall to the cover edge, and a
    // filled bar 0.2 mm thick hangs below the cover-top line.
    const double xm = (e.left + e.right) / 2.0;
    line(e.left, y(w), xm - width / 2.0, y(w));
    line(e.right, y(w), xm + width / 2.0, y(w));
    canvas_.dxf_rechteck_voll(kSecurityLayer, 7, xm - width / 2.0, y(w), xm + width / 2.0,
                              y(w) - 0.2);
    headLabel("Deckel L(D)/B[mm]/TL[kN] " + page.text(sec::CoverDiameter) + "/" +
                  page.text(sec::CoverWidth) + "/" + page.text(sec::CoverLoad),
              17.0, xm - width / 2.0, y(w));
    // The measuring-point mark stands one eighth of the shaft width in from the left wall. Its
    // text is upright (90 degrees) at the mark's text line.
    const double markX = e.left + (e.right - e.left) / 8.0;
    drawMeasuringPointMark(canvas_, kSecurityLayer, markX, y(w));
    // Datum code 'w' shows the mTN text; any other code shows the müA text with the height datum
    // added.
    const bool tarner = state_.at(CodePosition::Datum) == 'w';
    canvas_.dxf_text(kSecurityLayer,
                     "Deckel-OK: " + (tarner ? top.tarnerText + " mTN"
                                             : top.adriaticText + " " +
                                                   withHeightDatum("müA", state_.heightDatum)),
                     markX, kMarkTextY, kHeight, 90.0);
  }

  // The raised part of a shaft without cover, filled with signature circles
  // between the walls and the pipes.
  void raisedFill(const ShaftExtent& e, double w, double depth) {
    const InstallationList& list = sources_.list;
    // Without pipes there are no pipe edges to bound the boxes, so nothing is filled.
    if (list.count() == 0) return;
    // The fill area is 1 mm inside each wall. It is rounded half to even to whole millimetres, as
    // the signature grid expects.
    const double left = nearestHalfEven(e.left + 1.0);
    const double right = nearestHalfEven(e.right - 1.0);
    const double top = nearestHalfEven(y(w));
    const double bottom = nearestHalfEven(y(depth));
    ClipBoxTable boxes;
    int count = 0;
    // Box indices are 1-based. The boxes are the left wall to the first pipe, then the last pipe
    // to the right wall, then each gap between pipes: n+1 boxes for n pipes.
    boxes.setBox(++count, left, top, list.leftToRight(0).leftEdge(), bottom);
    boxes.setBox(++count, list.leftToRight(list.count() - 1).rightEdge(), top, right, bottom);
    for (int j = 0; j + 1 < list.count(); ++j)
      boxes.setBox(++count, list.leftToRight(j).rightEdge(), top,
                   list.leftToRight(j + 1).leftEdge(), bottom);
    boxes.setActiveCount(count);
    // Signature kind "5" fills the boxes with 0.35 mm circles, bounded by the rounded outer area.
    drawBackfillSignature(canvas_, boxes, kShaftFill, {left, right, top, bottom});
  }

  void barrier() {
    // Four posts 10 mm high: the outer pair at 63 and 97 carries the rail at y 10, the inner pair
    // at 65 and 95 the rail at y 9.5.
    for (const double x : {63.0, 97.0, 65.0, 95.0}) line(x0_ + x, 0.0, x0_ + x, 10.0);
    line(x0_ + 63.0, 10.0, x0_ + 97.0, 10.0);
    line(x0_ + 65.0, 9.5, x0_ + 95.0, 9.5);
    headLabel("Abschrankung", 20.0, x0_ + 70.0, 10.0);
  }

  void signBoard() {
    // The post stands right of the borehole axis by half of the first casing section's half width.
    // The board, 2.5 mm wide and 1.5 mm high, hangs left of the post's top.
    const double xp = x0_ + kBoreholeAxis + firstHalfWidth() / 2.0;
    line(xp, 0.0, xp, 20.0);
    line(xp, 20.0, xp - 2.5, 20.0);
    line(xp, 18.5, xp - 2.5, 18.5);
    line(xp - 2.5, 20.0, xp - 2.5, 18.5);
    canvas_.dxf_text(kSecurityLayer, "Hinweistafel", xp, 21.0, kHeight, 0.0);
  }

  DrawingCanvas& canvas_;
  const SecuritySources& sources_;
  const DrawingState& state_;
  double x0_;
};

}  // namespace

// By default the cover top is the shaft height. Missing or non-number heights read as 0 here
// without a note, since drawInstallationSecurity notes them. Example: ground 200.00 müA and shaft
// height -0.30 give depth -0.30 and the text "200.30".
CoverTop coverTopOf(const PageGrid& securityPage, const PageGrid& sitePage,
                    const InstallationList& list) {
  const double groundAdriatic =
      readFieldNumber(sitePage.text(row::site::GroundLevelAdriatic)).value.value_or(0.0);
  CoverTop top;
  top.depth = readFieldNumber(securityPage.text(sec::ShaftHeight)).value.value_or(0.0);
  top.adriaticText = formatTwoDecimals(groundAdriatic - top.depth);
  top.tarnerText = formatTwoDecimals(groundAdriatic - top.depth - kAdriaticOffset);
  // Every entry is visited, so the last one whose second measuring point is kind "5" decides the
  // cover top.
  for (const InstallationEntry& entry : list.entries) {
    if (entry.point2Kind != "5") continue;
    // When the stored müA text is no number, the mTN height plus kAdriaticOffset stands in for it.
    const double adriatic =
        readFieldNumber(entry.point2Adriatic).value.value_or(entry.height2 + kAdriaticOffset);
    // The cover depth is rounded to centimetres. The two texts are taken as stored, not formatted.
    top.depth = std::round((groundAdriatic - adriatic) * 100.0) / 100.0;
    top.tarnerText = entry.point2Tarner;
    top.adriaticText = entry.point2Adriatic;
  }
  return top;
}

ShaftExtent shaftExtentOf(const InstallationList& list, double shaftDiameter,
                          const DrawingState& state) {
  // Without pipes both walls start from the borehole axis.
  double left = state.xOffset + kBoreholeAxis;
  double right = left;
  if (list.count() > 0) {
    left = list.leftToRight(0).leftEdge();
    right = list.leftToRight(list.count() - 1).rightEdge();
  }
  // The shaft is drawn 40 mm per metre of diameter. For example, 1.0 m gives 40 mm; with pipes
  // spanning 10 mm the margin is 15 mm on each side. A span exactly equal to the width gives a
  // margin of 0.
  const double width = 40.0 * shaftDiameter;
  if (right - left > width) return {left - 1.0, right + 1.0};
  const double margin = (width - (right - left)) / 2.0;
  return {left - margin, right + margin};
}

Shaft drawInstallationSecurity(DrawingCanvas& canvas, const SecuritySources& sources,
                               const DrawingState& state, DrawingNotes& notes) {
  const PageGrid& page = sources.securityPage;
  SecurityDrawing drawing(canvas, sources, state);
  const auto diameter = securityValue(page, sec::ShaftDiameter, "Schacht Durchm.", notes);
  // Read only so that a non-number height is noted; coverTopOf reads the same field itself.
  securityValue(page, sec::ShaftHeight, "Schacht Höhe", notes);
  const auto depth = securityValue(page, sec::ShaftDepth, "Schacht Tiefe", notes);
  const auto coverLength = securityValue(page, sec::CoverDiameter, "Deckel Durchm./Länge", notes);
  const CoverTop top = coverTopOf(page, sources.sitePage, sources.list);
  const double w = top.depth;
  Shaft shaft;
  // Without a numeric diameter and depth, nothing of the shaft is drawn and the returned Shaft
  // keeps zero depth and walls.
  if (diameter && depth) {
    shaft = {shaftExtentOf(sources.list, *diameter, state), *depth};
    const ShaftExtent& e = shaft.extent;
    // The depth tick is 5 mm long, at 85 mm plus the first casing half width from the x offset.
    // Its text sits at 5 cm less depth, just above the tick.
    const double x = state.xOffset + 85.0 + drawing.firstHalfWidth();
    drawing.line(x, drawing.y(*depth), x + 5.0, drawing.y(*depth));
    canvas.dxf_text(kSecurityLayer, page.text(sec::ShaftDepth), x, drawing.y(*depth - 0.05), 1.8,
                    0.0);
    const InstallationList& list = sources.list;
    const double axis = state.xOffset + kBoreholeAxis;
    // Walls and floor are skipped when the left wall lies at sheet x 0 or the depth is 0.
    if (e.left != 0.0 && *depth != 0.0) {
      drawing.shaft(e, w, *depth, list.count() ? list.leftToRight(0).leftEdge() : axis,
                    list.count() ? list.leftToRight(list.count() - 1).rightEdge() : axis);
    }
    // Wedges are drawn only for a cover top 1 to 15 cm above ground; above ground is negative.
    if (-0.15 < w && w < -0.01) drawing.wedges(e, w);
    // The cover length in millimetres is divided by 25 for the sheet. For example, 600 gives 24
    // mm. A missing length gives 0, and then no cover.
    double coverWidth = coverLength.value_or(0.0) / 25.0;
    // When the shaft is wider than this, the cover spans the shaft less 1 mm. For example, a 40 mm
    // shaft turns a 24 mm cover into 39 mm.
    if (coverWidth != 0.0 && e.right - e.left > coverWidth) coverWidth = e.right - e.left - 1.0;
    if (coverWidth != 0.0) drawing.cover(e, w, coverWidth, top);
    // The shaft label's leader starts at the left wall on the cover-top line, at label height 14,
    // below the cover label at 17.
    drawing.headLabel("Schacht D/H/T [m] " + page.text(sec::ShaftDiameter) + "/" +
                          page.text(sec::ShaftHeight) + "/" + page.text(sec::ShaftDepth),
                      14.0, e.left, drawing.y(w));
    // Only a shaft raised more than 15 cm that has no cover gets the signature fill.
    if (w < -0.15 && coverWidth == 0.0) drawing.raisedFill(e, w, *depth);
  }
  const std::string& flag = page.text(sec::BarrierNote);
  // "A" (Abschrankung) is what the field's label asks for; "J" is kept from older files.
  if (flag == "J" || flag == "A") drawing.barrier();
  if (flag == "H") drawing.signBoard();
  // The backfill column uses this to fit around the shaft.
  return shaft;
}

}  // namespace velda
