#include "drawing/profile/profile_head.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/text_codec.h"
#include "dictionary/field_rows.h"
#include "drawing/layout/arial_width.h"
#include "drawing/layout/text_fit.h"
#include "drawing/text_metrics.h"

namespace velda {
namespace {

constexpr double kLabelHeight = 1.8;
constexpr double kTextHeight = 2.5;
// A value narrowed to fit its box keeps this distance from the frame line.
constexpr double kBoxClearance = 0.5;

// x positions of the two format families: portrait ("4") and landscape ("3").
struct FamilyX {
  double portrait;
  double landscape;
  double of(const DrawingState& state) const {
    return state.landscapeFamily() ? landscape : portrait;
  }
};

// The frame lines that end the boxes of the head values on the right, the
// same for the profile and the installation head of a family.
constexpr double kEdvNumberBox = 21;  // the head's own line between number and designation
constexpr double kDesignationBox = 60;
constexpr FamilyX kTitleBox{60, 90};
constexpr FamilyX kMiddleBox{122, 170};  // client, orderer, version line, inclination, engineer
// The probing head's middle column reaches one millimetre further.
constexpr double kProbingMiddleBox = 123;
constexpr FamilyX kRightBox{185, 270};   // address, contractor, drill master, plan number
constexpr FamilyX kPeriodBox{152, 220};
constexpr double kScaleBox = 23;

// The installation head's upper scale value stands 2.8 mm below the frame
// line over it: written 3.5 mm high, its digits would cross the line.
constexpr double kScaleRowTop = 24;
constexpr double kScaleTopClearance = 0.2;

// Where a value after a frame label may start: a quarter millimetre after
// the label's end, on the next tenth.
double clearOfLabel(double labelX, std::string_view label, double height) {
  constexpr double kGap = 0.25;
  return std::ceil((labelX + arialTextWidth(label, height) + kGap) * 10.0) / 10.0;
}

class HeadWriter {
 public:
  HeadWriter(DrawingCanvas& canvas, double x, double b) : canvas_(canvas), x_(x), b_(b) {}

  void text(std::string_view text, double dx, double dy, double height) {
    canvas_.dxf_text(kHeadTextLayer, text, x_ + dx, b_ + dy, height, 0.0);
  }
  // A value in the box whose frame line is at boxRight: written as it is
  // when it ends inside, otherwise narrowed to end short of the line. A
  // value that narrowed still runs past the line in Arial's own widths is
  // fitted again by those (narrowed further, then smaller).
  void boxed(std::string_view text, double dx, double dy, double height, double boxRight) {
    double factor = widthFactorToFit(text, height, dx, boxRight);
    if (factor < 1.0) factor = widthFactorToFit(text, height, dx, boxRight - kBoxClearance);
    const double right = factor < 1.0 ? boxRight - kBoxClearance : boxRight;
    draw(keptOrFitted(text, x_ + dx, b_ + dy, height, factor, x_ + right));
  }
  void draw(const FittedText& fitted) {
    canvas_.dxf_text(kHeadTextLayer, fitted.text, fitted.x, fitted.y, fitted.height, 0.0,
                     fitted.widthFactor);
  }
  // Right edge at x + dx; the width as a text of height code 25 measures.
  void rightAligned(std::string_view text, double rightEdge, double dy) {
    text_at(text, x_ + rightEdge - textWidthMm(text, 25), b_ + dy, kTextHeight);
  }
  void verticalLine(double dx, double fromDy, double toDy) {
    canvas_.dxf_linie(kHeadTextLayer, LineType::Continuous, x_ + dx, b_ + fromDy, x_ + dx,
                      b_ + toDy);
  }
  void text_at(std::string_view text, double x, double y, double height) {
    canvas_.dxf_text(kHeadTextLayer, text, x, y, height, 0.0);
  }
  double x() const { return x_; }
  double b() const { return b_; }
  DrawingCanvas& canvas() { return canvas_; }

 private:
  DrawingCanvas& canvas_;
  double x_;
  double b_;
};

void drawDesignation(HeadWriter& head, const ProfileHeadInputs& inputs) {
  const std::size_t length = utf8Length(inputs.siteDesignation);
  if (!inputs.edvNumber.empty()) {
    head.text("EDV-Nr.:", 1, 49.5, kLabelHeight);
    head.boxed(inputs.edvNumber, 1, 45.5, 3, kEdvNumberBox);
    head.verticalLine(21, 45, 52);
    head.text("BGK/Bl-Nr.:", 22, 49.5, kLabelHeight);
    if (length > 19) {
      head.boxed(inputs.siteDesignation, 23, 46, 1.5, kDesignationBox);
    } else {
      head.boxed(inputs.siteDesignation, 22, 45.5, 2.5, kDesignationBox);
    }
  } else {
    head.text("Aufschluss:", 1, 47, kLabelHeight);
    if (length > 19) {
      head.boxed(inputs.siteDesignation, 16, 47, 1.5, kDesignationBox);
    } else if (length >= 13) {
      head.boxed(inputs.siteDesignation, 16, 47, 2.5, kDesignationBox);
    } else {
      head.boxed(inputs.siteDesignation, 16, 46.5, 4, kDesignationBox);
    }
  }
  head.verticalLine(60, 45, 52);
}

// Up to three wrapped lines one under the other; a word wider than the
// wrapping width is narrowed to its box.
void drawWrapped(HeadWriter& head, const WrappedText& wrapped, double dx,
                 const std::array<double, 3>& dys, double height, bool skipEmptyFollowers,
                 double boxRight) {
  for (int line = 1; line <= 3; ++line) {
    const std::string& text = wrapped.line(line);
    if (skipEmptyFollowers && line > 1 && text.empty()) continue;
    head.boxed(text, dx, dys[static_cast<std::size_t>(line - 1)], height, boxRight);
  }
}

double middleBoxRight(const DrawingState& state, const ProfileHeadInputs& inputs) {
  return inputs.probing ? kProbingMiddleBox : kMiddleBox.of(state);
}

// The client on one line; a name that would have to be written smaller
// than its height goes onto two lines of the labels' height between the
// label "Auftraggeber:" and the label "Besteller:".
void drawClient(HeadWriter& head, std::string_view client, double dx, double boxRight) {
  const double right = head.x() + boxRight - kBoxClearance;
  if (fitLine(client, head.x() + dx, head.b() + 38, kTextHeight, right).height >= kTextHeight) {
    head.boxed(client, dx, 38, kTextHeight, boxRight);
    return;
  }
  for (const FittedText& line :
       fitLines(client, head.x() + dx, head.b() + 39, kLabelHeight, right, 2, 2.0))
    head.draw(line);
}

void drawParties(HeadWriter& head, const PageGrid& project, const DrawingState& state,
                 const ProfileHeadInputs& inputs) {
  // Long titles are written smaller so three lines hold them.
  const std::string& title = project.text(row::project::Title);
  const int titleCode = utf8Length(title) > 59 ? 20 : 25;
  drawWrapped(head, textumbruch(title, titleCode, FamilyX{57, 87}.of(state)), 1.4,
              {36, 31, 26}, titleCode / 10.0, true, kTitleBox.of(state));

  drawClient(head, project.text(row::project::Client), FamilyX{61, 92}.of(state),
             middleBoxRight(state, inputs));

  // Everything from the first "|" on is the orderer's address, not shown here.
  const std::string& orderer = project.text(row::project::Orderer);
  const std::string ordererName = orderer.substr(0, orderer.find('|'));
  drawWrapped(head, textumbruch(ordererName, 25, FamilyX{60, 77}.of(state)),
              FamilyX{61, 92}.of(state), {31.5, 28.5, 25.5}, kTextHeight, false,
              middleBoxRight(state, inputs));

  drawWrapped(head,
              textumbruch(project.text(row::project::Contractor), 25, FamilyX{60, 95}.of(state)),
              FamilyX{123, 172}.of(state), {38, 34, 30}, kTextHeight, false,
              kRightBox.of(state));
}

// The scale value starts clear of the frame's label "M 1:" (3.5 mm high at
// x 3, or 2 in the probing head), which ends at about x 12.5.
double clearOfScaleLabel(double x, double labelX) {
  return std::max(x, clearOfLabel(labelX, "M 1:", 3.5));
}

void drawScale(HeadWriter& head, const DrawingState& state, const ProfileHeadInputs& inputs) {
  if (inputs.probing) {
    head.boxed(inputs.probingScale, clearOfScaleLabel(12, 2), 19.5, 3.5, kScaleBox);
  } else if (state.headOnTop() && state.isInstallation()) {
    constexpr double kUpperY = 21.2;
    const double upperHeight = std::min(3.5, kScaleRowTop - kUpperY - kScaleTopClearance);
    head.boxed(state.scaleText(), clearOfScaleLabel(12, 3), kUpperY, upperHeight, kScaleBox);
    head.boxed("25", clearOfScaleLabel(12.4, 3), 17.3, 3.5, kScaleBox);
  } else {
    head.boxed(state.scaleText(), clearOfScaleLabel(12, 3), 19.5, 3.5, kScaleBox);
  }
}

void drawSiteValues(HeadWriter& head, PageGrid& site, const DrawingState& state,
                    const ProfileHeadInputs& inputs) {
  const double gokEdge = inputs.probing ? 60 : FamilyX{60, 68}.of(state);
  head.rightAligned(site.text(row::site::GroundLevelTarner), gokEdge, 21.3);
  head.rightAligned(site.text(row::site::GroundLevelAdriatic), gokEdge, 17.5);
  const double coordinateEdge = FamilyX{95, 120}.of(state);
  head.rightAligned(site.text(row::site::Easting), coordinateEdge, 21.5);
  head.rightAligned(site.text(row::site::Northing), coordinateEdge, 17.5);
  if (!inputs.probing) {
    // The degree sign, not the ordinal sign "º" that Arial draws as an underlined o.
    head.boxed(site.text(row::site::Inclination) + "°", FamilyX{113, 160}.of(state), 21.5,
               kTextHeight, middleBoxRight(state, inputs));
  }
  // Clear of the frame's label "geot.B.:" before it.
  const double geologistLabelEnd =
      clearOfLabel(FamilyX{97.5, 123.5}.of(state), "geot.B.:", kLabelHeight);
  head.boxed(site.text(row::site::Geologist),
             std::max(FamilyX{106, 133}.of(state), geologistLabelEnd), 17.5, kLabelHeight,
             middleBoxRight(state, inputs));
  // The probing head's labels are 2 mm high, so its values start clear of
  // "Geräteführer:" and "AZr. von:" / "AZr bis:" further right.
  constexpr double kProbingLabelHeight = 2.0;
  const double drillMasterX =
      inputs.probing ? std::max(138.0, clearOfLabel(123, "Geräteführer:", kProbingLabelHeight))
                     : FamilyX{138, 188}.of(state);
  head.boxed(site.text(row::site::DrillMaster), drillMasterX, 26, kLabelHeight,
             kRightBox.of(state));

  const std::array<std::pair<int, double>, 2> periods{
      {{row::site::WorkFrom, 21.5}, {row::site::WorkTo, 17.5}}};
  for (const auto& [row, dy] : periods) {
    site.setText(row, cleanWorkingPeriodDate(site.text(row)));
    const double periodX =
        inputs.probing ? std::max(134.0, clearOfLabel(123.5, "AZr. von:", kProbingLabelHeight))
                       : FamilyX{134, 200}.of(state);
    head.boxed(site.text(row), periodX, dy, kTextHeight, kPeriodBox.of(state));
  }
}

void drawPlanAndMarks(HeadWriter& head, const DrawingState& state, const WorkingState& working,
                      const ProfileHeadInputs& inputs) {
  const bool longPortraitNumber =
      !state.landscapeFamily() && utf8Length(inputs.planNumber) > 15;
  head.boxed(inputs.planNumber, FamilyX{153, 223}.of(state), 18,
             longPortraitNumber ? 1.5 : kTextHeight, kRightBox.of(state));

  if (!inputs.probing && !inputs.ignoreMissingInputs) {
    head.boxed(working.versionLine, FamilyX{98, 148}.of(state), 43, 1, kMiddleBox.of(state));
  }
  // The depth columns' height unit; not part of the head, so not on the head base.
  const bool showsUnit =
      !state.isInstallation() || (!state.headOnTop() && state.isInstallation());
  if (!inputs.probing && showsUnit) {
    const std::string unit = state.at(CodePosition::Datum) == 'w'
                                 ? std::string("[m TN]")
                                 : withHeightDatum("[m üA]", state.heightDatum);
    head.text_at(unit, head.x() + 60.5, 5, kLabelHeight);
    head.text_at(unit, head.x() + 24, 2, kLabelHeight);
  }
  if (inputs.draft) {
    head.canvas().dxf_text(kDraftLayer, "VORABZUG", head.x() + 70, head.b() + 5, 10, 0.0);
  }
}

}  // namespace

double headBase(const DrawingState& state) {
  return state.headOnTop() && state.isInstallation() ? 33.0 : 0.0;
}

std::string cleanWorkingPeriodDate(std::string_view date) {
  // Longest prefix first; a prefix goes only when the year alone remains, so
  // 01.10.1998 keeps its month.
  constexpr std::array<std::string_view, 4> kUnknownDayMonth{"01.01.", "01.1.", "1.01.", "1.1."};
  std::string cleaned(date);
  for (const std::string_view prefix : kUnknownDayMonth) {
    if (!date.starts_with(prefix)) continue;
    const std::string_view year = date.substr(prefix.size());
    const bool onlyYear = !year.empty() && std::all_of(year.begin(), year.end(), [](char c) {
      return c >= '0' && c <= '9';
    });
    if (onlyYear) cleaned = std::string(year);
    break;
  }
  if (cleaned == "1500" || cleaned == "§k.A.§") cleaned = "k.A.";
  return cleaned;
}

void drawProfileHeadTexts(DrawingCanvas& canvas, Pages& pages, const DrawingState& state,
                          const WorkingState& working, const ProfileHeadInputs& inputs) {
  HeadWriter head(canvas, state.xOffset, headBase(state));
  PageGrid& site = pages[Page::Site];
  drawDesignation(head, inputs);
  const std::string address = site.text(row::site::Postcode) + " " + site.text(row::site::Town) +
                              " " + site.text(row::site::Street);
  head.boxed(address, FamilyX{75, 102}.of(state), 47, kTextHeight, kRightBox.of(state));
  drawParties(head, pages[Page::Project], state, inputs);
  drawScale(head, state, inputs);
  drawSiteValues(head, site, state, inputs);
  drawPlanAndMarks(head, state, working, inputs);
}

}  // namespace velda
