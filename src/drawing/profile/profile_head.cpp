#include "drawing/profile/profile_head.h"

#include <algorithm>
#include <array>

#include "base/text_codec.h"
#include "dictionary/field_rows.h"
#include "drawing/text_metrics.h"

namespace velda {
namespace {

constexpr double kLabelHeight = 1.8;
constexpr double kTextHeight = 2.5;

// x positions of the two format families: portrait ("4") and landscape ("3").
struct FamilyX {
  double portrait;
  double landscape;
  double of(const DrawingState& state) const {
    return state.landscapeFamily() ? landscape : portrait;
  }
};

class HeadWriter {
 public:
  HeadWriter(DrawingCanvas& canvas, double x, double b) : canvas_(canvas), x_(x), b_(b) {}

  void text(std::string_view text, double dx, double dy, double height) {
    canvas_.dxf_text(kHeadTextLayer, text, x_ + dx, b_ + dy, height, 0.0);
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
    head.text(inputs.edvNumber, 1, 45.5, 3);
    head.verticalLine(21, 45, 52);
    head.text("BGK/Bl-Nr.:", 22, 49.5, kLabelHeight);
    if (length > 19) {
      head.text(inputs.siteDesignation, 23, 46, 1.5);
    } else {
      head.text(inputs.siteDesignation, 22, 45.5, 2.5);
    }
  } else {
    head.text("Aufschluss:", 1, 47, kLabelHeight);
    if (length > 19) {
      head.text(inputs.siteDesignation, 16, 47, 1.5);
    } else if (length >= 13) {
      head.text(inputs.siteDesignation, 16, 47, 2.5);
    } else {
      head.text(inputs.siteDesignation, 16, 46.5, 4);
    }
  }
  head.verticalLine(60, 45, 52);
}

// Up to three wrapped lines one under the other.
void drawWrapped(HeadWriter& head, const WrappedText& wrapped, double dx,
                 const std::array<double, 3>& dys, double height, bool skipEmptyFollowers) {
  for (int line = 1; line <= 3; ++line) {
    const std::string& text = wrapped.line(line);
    if (skipEmptyFollowers && line > 1 && text.empty()) continue;
    head.text(text, dx, dys[static_cast<std::size_t>(line - 1)], height);
  }
}

void drawParties(HeadWriter& head, const PageGrid& project, const DrawingState& state) {
  // Long titles are written smaller so three lines hold them.
  const std::string& title = project.text(row::project::Title);
  const int titleCode = utf8Length(title) > 59 ? 20 : 25;
  drawWrapped(head, textumbruch(title, titleCode, FamilyX{57, 87}.of(state)), 1.4,
              {36, 31, 26}, titleCode / 10.0, true);

  head.text(project.text(row::project::Client), FamilyX{61, 92}.of(state), 38, kTextHeight);

  // Everything from the first "|" on is the orderer's address, not shown here.
  const std::string& orderer = project.text(row::project::Orderer);
  const std::string ordererName = orderer.substr(0, orderer.find('|'));
  drawWrapped(head, textumbruch(ordererName, 25, FamilyX{60, 77}.of(state)),
              FamilyX{61, 92}.of(state), {31.5, 28.5, 25.5}, kTextHeight, false);

  drawWrapped(head,
              textumbruch(project.text(row::project::Contractor), 25, FamilyX{60, 95}.of(state)),
              FamilyX{123, 172}.of(state), {38, 34, 30}, kTextHeight, false);
}

void drawScale(HeadWriter& head, const DrawingState& state, const ProfileHeadInputs& inputs) {
  if (inputs.probing) {
    head.text(inputs.probingScale, 12, 19.5, 3.5);
  } else if (state.headOnTop() && state.isInstallation()) {
    head.text(state.scaleText(), 12, 21.2, 3.5);
    head.text("25", 12.4, 17.3, 3.5);
  } else {
    head.text(state.scaleText(), 12, 19.5, 3.5);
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
    head.text(site.text(row::site::Inclination) + "°", FamilyX{113, 160}.of(state), 21.5,
              kTextHeight);
  }
  head.text(site.text(row::site::Geologist), FamilyX{106, 133}.of(state), 17.5, kLabelHeight);
  head.text(site.text(row::site::DrillMaster), FamilyX{138, 188}.of(state), 26, kLabelHeight);

  const std::array<std::pair<int, double>, 2> periods{
      {{row::site::WorkFrom, 21.5}, {row::site::WorkTo, 17.5}}};
  for (const auto& [row, dy] : periods) {
    site.setText(row, cleanWorkingPeriodDate(site.text(row)));
    head.text(site.text(row), FamilyX{134, 200}.of(state), dy, kTextHeight);
  }
}

void drawPlanAndMarks(HeadWriter& head, const DrawingState& state, const WorkingState& working,
                      const ProfileHeadInputs& inputs) {
  const bool longPortraitNumber =
      !state.landscapeFamily() && utf8Length(inputs.planNumber) > 15;
  head.text(inputs.planNumber, FamilyX{153, 223}.of(state), 18,
            longPortraitNumber ? 1.5 : kTextHeight);

  if (!inputs.probing && !inputs.ignoreMissingInputs) {
    head.text(working.versionLine, FamilyX{98, 148}.of(state), 43, 1);
  }
  // The depth columns' height unit; not part of the head, so not on the head base.
  const bool showsUnit =
      !state.isInstallation() || (!state.headOnTop() && state.isInstallation());
  if (!inputs.probing && showsUnit) {
    const std::string_view unit = state.at(CodePosition::Datum) == 'w' ? "[m TN]" : "[m üA]";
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
  head.text(address, FamilyX{75, 102}.of(state), 47, kTextHeight);
  drawParties(head, pages[Page::Project], state);
  drawScale(head, state, inputs);
  drawSiteValues(head, site, state, inputs);
  drawPlanAndMarks(head, state, working, inputs);
}

}  // namespace velda
