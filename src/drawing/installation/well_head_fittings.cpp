/*
 * Draws the fittings on top of a pipe string. fittingsOf turns the closure code and the kind of
 * the second point into a FittingChoice, and drawWellHeadFittings draws the chosen fittings
 * through one FittingDrawing in a fixed order: security closure, cap, sleeve, X-plate, ball valve.
 * FittingDrawing works out the string's centre x, the y of its pipe top and the drawn closure
 * half-width once, from the entry at context.index. Every shape goes to kFittingLayer, and heights
 * in texts are formatted by shownHeight.
 */
#include "drawing/installation/well_head_fittings.h"

#include "drawing/installation/measuring_point_mark.h"
#include "store/store_cell.h"

namespace velda {
namespace {

constexpr auto C = LineType::Continuous;
constexpr double kHeight = 1.8;

class FittingDrawing {
 public:
  // context.index must be a valid position in the list, because the entry is looked up without a
  // check. A closure of 100 with factor 1 gives drawnClosure_ 100 and c_ 2.
  FittingDrawing(DrawingCanvas& canvas, const FittingContext& context, const DrawingState& state)
      : canvas_(canvas),
        context_(context),
        entry_(context.list.entries[static_cast<std::size_t>(context.index)]),
        state_(state),
        x_(entry_.centreX),
        yT_(y(entry_.pipeTop)),
        drawnClosure_(entry_.closureDiameter * state.diameterFactor),
        c_(drawnClosure_ / 50.0) {}

  double y(double depth) const { return depthToY(depth, state_.scaleDenominator); }
  // When no y is given, the text stands at kMarkTextY.
  void upright(std::string_view text, double x, double atY = kMarkTextY) {
    canvas_.dxf_text(kFittingLayer, text, x, atY, kHeight, 90.0);
  }
  void solid(double x1, double y1, double x2, double y2) {
    canvas_.dxf_rechteck_voll(kFittingLayer, 7, x1, y1, x2, y2);
  }
  void line(double x1, double y1, double x2, double y2) {
    canvas_.dxf_linie(kFittingLayer, C, x1, y1, x2, y2);
  }
  std::string height1() const { return shownHeight(entry_.height1, state_); }

  // Draws two posts 0.2 wide and 1 deep just outside the walls at ±c, a thin bar across the top,
  // and a lid drawn as two slanted lines. With drawnClosure 100 the lid rises 4 and leans out
  // 1.25.
  void securityClosure() {
    const double x = x_, c = c_, y = yT_;
    solid(x - c - 0.2, y, x - c, y - 1.0);
    solid(x + c, y, x + c + 0.2, y - 1.0);
    solid(x - c - 0.1, y - 0.05, x + c + 0.1, y);
    line(x + c + 0.1, y, x + c + drawnClosure_ / 80.0, y + drawnClosure_ / 25.0);
    line(x + c + 0.15, y, x + c + drawnClosure_ / 80.0 + 0.05, y + drawnClosure_ / 25.0);
    drawMeasuringPointMark(canvas_, kFittingLayer, x, y);
    upright("Sicherheitsverschl.", x);
    upright("Deckel offen: " + height1(), x + 2.0);
  }

  // A plug 0.2 narrower than the closure on each side reaches 0.5 down, and a lid 0.2 wider on
  // each side reaches 0.5 up.
  void cap() {
    const double x = x_, c = c_, y = yT_;
    solid(x - c + 0.2, y + 0.05, x + c - 0.2, y - 0.5);
    solid(x - c - 0.2, y + 0.02, x + c + 0.2, y + 0.5);
    // Low above the ground when nothing else stands in the head area there.
    const bool low = y + 10.0 > 0.0 && context_.securityFlagEmpty;
    upright("Kappe(Stoppel)", x, low ? y + 10.0 : 12.0);
  }

  void sleeve(double length) {
    const double x = x_, c = c_;
    // The sleeve top is taken at depth groundLevel minus height1, and its bottom lies length
    // metres deeper. A length of 0 puts the bottom at y 0.
    const double top = y(context_.list.groundLevel - entry_.height1);
    const double bottom =
        length > 0.0 ? y(context_.list.groundLevel - entry_.height1 + length) : 0.0;
    // The walls are drawn double, 0.1 apart, on both sides.
    for (const double wall : {x - c, x - c + 0.1, x + c - 0.1, x + c})
      line(wall, bottom, wall, top);
    line(x - c, top, x + c, top);
    line(x - c, bottom, x - c + 0.1, bottom);
    line(x + c - 0.1, bottom, x + c, bottom);
    canvas_.dxf_rechteck(kFittingLayer, x + c, top, x + c + 0.3, top + drawnClosure_ / 25.0);
    drawMeasuringPointMark(canvas_, kFittingLayer, x, top);
    if (length <= 0.0) {
      upright("Überschubr.+Deckel", x - 0.5);
      upright("ÜSR.OK:" + height1(), x + 2.0);
      return;
    }
    const double t = textShift();
    upright("Überschubr.+Deckel", x - 3.0 + t);
    // fittingsOf only sets 1.5 or 2.0 here, and the 1.75 threshold tells them apart.
    upright(length < 1.75 ? "L:1.5[m] / D:" + entry_.closureDiameterText + "[mm]"
                          : "L:2.0[m]/D:" + entry_.closureDiameterText + "[mm]",
            x - 0.5 + t);
    upright("ÜSR.OK:" + height1(), x + 2.0 + t);
  }

  void xPlate() {
    // The plate width uses drawnDiameter without the diameter factor, not the closure diameter, so
    // it is drawn even without a closure diameter.
    const double half = entry_.drawnDiameter / 50.0;
    const double yX = y(entry_.pipeTop + entry_.height1 - entry_.height2);
    solid(x_ - half, yX - 0.5, x_ + half, yX);
    drawMeasuringPointMark(canvas_, kFittingLayer, x_ - half + 2.0, yX);
    upright("X-Platte", x_ - half + 2.0);
    upright("OK " + shownHeight(entry_.height2, state_), x_ - half + 4.0);
  }

  // A box 2 deep under the pipe top, with a circle of radius 2.5 centred 1 below the top.
  void ballValve() {
    canvas_.dxf_rechteck(kFittingLayer, x_ - c_, yT_, x_ + c_, yT_ - 2.0);
    canvas_.dxf_kreis(kFittingLayer, x_, yT_ - 1.0, 2.5);
    drawMeasuringPointMark(canvas_, kFittingLayer, x_, yT_);
    upright("Kugelhahn", x_);
    upright("Kugelhahn OK: " + height1(), x_ + 2.0);
  }

 private:
  // With several strings, the texts of the first two move apart.
  double textShift() const {
    // Only the first two entries move, and only when there are at least two strings. Entry 0 moves
    // −2 under variant 0 and +2 otherwise, and entry 1 moves the other way, so their texts end up
    // 4 apart.
    if (context_.list.count() < 2 || context_.index > 1) return 0.0;
    const bool standard = state_.installationVariant == 0;
    if (context_.index == 0) return standard ? -2.0 : 2.0;
    return standard ? 2.0 : -2.0;
  }

  DrawingCanvas& canvas_;
  const FittingContext& context_;
  const InstallationEntry& entry_;
  const DrawingState& state_;
  double x_;
  double yT_;
  double drawnClosure_;  // closure diameter times the diameter factor
  double c_;             // its half-width
};

}  // namespace

std::string shownHeight(double tarner, const DrawingState& state) {
  // With datum 'w' the value is shown as it is. Otherwise kAdriaticOffset is added before it is
  // formatted.
  if (state.at(CodePosition::Datum) == 'w') return formatTwoDecimals(tarner) + "mTN";
  return formatTwoDecimals(tarner + kAdriaticOffset) + withHeightDatum("müA", state.heightDatum);
}

// Decided by the first character: '1' security closure; '5' security closure, plus the X-plate
// when point2Kind starts with "11"; '2' cap; '4' X-plate; '6' ball valve, plus the X-plate on
// "11"; '7' ball valve. Sleeves come from "32" (1.5), "37" (2.0) or exactly "3" (0). An empty
// code, or one such as "31", chooses nothing.
FittingChoice fittingsOf(std::string_view code, std::string_view point2Kind) {
  FittingChoice choice;
  const char first = code.empty() ? ' ' : code.front();
  const bool plateAsSecondPoint = point2Kind.starts_with("11");
  choice.securityClosure = first == '1' || first == '5';
  choice.cap = first == '2';
  if (code.starts_with("32")) choice.sleeveLength = 1.5;
  if (code.starts_with("37")) choice.sleeveLength = 2.0;
  if (code == "3") choice.sleeveLength = 0.0;
  choice.xPlate = first == '4' || ((first == '5' || first == '6') && plateAsSecondPoint);
  choice.ballValve = first == '6' || first == '7';
  return choice;
}

void drawWellHeadFittings(DrawingCanvas& canvas, const FittingContext& context,
                          const DrawingState& state) {
  const InstallationEntry& entry = context.list.entries[static_cast<std::size_t>(context.index)];
  const FittingChoice choice = fittingsOf(entry.closureCode, entry.point2Kind);
  // Without a closure diameter, only the X-plate can still be drawn.
  const bool diameter = entry.closureDiameter != 0.0;
  FittingDrawing drawing(canvas, context, state);
  if (choice.securityClosure && diameter) drawing.securityClosure();
  if (choice.cap && diameter) drawing.cap();
  if (choice.sleeveLength >= 0.0 && diameter) drawing.sleeve(choice.sleeveLength);
  if (choice.xPlate) drawing.xPlate();
  if (choice.ballValve && diameter) drawing.ballValve();
}

}  // namespace velda
