#include "drawing/profile/exposure_column.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/plain_text.h"
#include "dictionary/field_rows.h"
#include "drawing/drawing_settings.h"
#include "drawing/profile/text_layout.h"
#include "drawing/text_metrics.h"

namespace velda {
namespace {

namespace ex = row::exposure;

// Depths carry two decimals; differences below this are rounding noise.
constexpr double kDepthNoise = 1e-6;

constexpr int kLabelHeightCode = 18;
constexpr double kLabelHeight = 1.8;
// "D" + hole diameter + "mm" is drawn smaller in DXF, where it sits beside
// the depth labels in a column only a few millimetres wide.
constexpr double kSmallDxfLabelHeight = 1.2;

constexpr double kColumnWidth = 8.0;
constexpr double kProbingColumnWidth = 10.0;
// A boundary is drawn across the column when the diameters change there.
constexpr double kBoundaryDiameterChange = 8.0;
constexpr double kBoundarySameDiameters = 6.0;
// In the probing drawings the boundary runs on across the diagram.
constexpr double kProbingBoundaryEnd = 185.0;

// Sections at most this long get their depth label a little lower, so it
// does not collide with the label of the boundary above.
constexpr double kShortSection = 0.6;
constexpr double kShortSectionLabelDrop = 0.2;
// Below this length the horizontal abbreviations of the liner soundings
// would not fit upright.
constexpr double kUprightAbbreviationLength = 2.0;

constexpr double kDimensionLineX = 7.0;
constexpr double kArrowHalfWidth = 0.5;
constexpr double kArrowLength = 0.3;  // metres of depth

// Where the labels sit; PDF text is placed a little differently.
struct LabelPlaces {
  double depthX;
  double kindX;
  double diameterX;
  double diameterGap;  // from the section's top to the diameter label's top end
};
constexpr LabelPlaces kDxfPlaces{0.1, 2.0, 7.0, 1.5};
constexpr LabelPlaces kPdfPlaces{0.5, 1.0, 5.5, 2.0};

// Drilling methods whose short form the list does not give.
struct FixedAbbreviation {
  std::string_view kindText;
  std::string_view abbreviation;
};
constexpr std::array<FixedAbbreviation, 2> kFixedAbbreviations{{
    {"Bohrung", "B"},
    {"Kernbohrung", "KB"},
}};

// Kinds whose abbreviation lies horizontally in a short section.
constexpr std::array<std::string_view, 2> kHorizontalAbbreviationKinds{"6", "23"};
// Pits: the two diameters are the pit's length and width.
constexpr std::array<std::string_view, 2> kPitKinds{"1", "24"};
// Probings without a diameter: they get no diameter label at all.
constexpr std::array<std::string_view, 6> kProbingKindsWithoutDiameter{"51", "52", "53",
                                                                       "54", "55", "57"};
// A hole diameter of "1" stands for "not known".
constexpr std::string_view kUnknownHoleDiameter = "1";
constexpr std::string_view kNoDiameterInformation = "k.A. für D.";

// A field holding only blanks (the list's blank entry) is empty.
bool isFilled(std::string_view stored) { return !trimmed(stored).empty(); }

struct ExposureSection {
  double depthFrom = 0.0;
  double depthTo = 0.0;
  std::string depthToText;
  std::string kindCode;
  std::string kindText;
  std::string coreCode;
  std::string coreText;
  std::string holeCode;
  std::string holeText;
  bool filled = false;  // the depth to is filled

  double length() const { return depthTo - depthFrom; }
};

ExposureSection readSection(const PageGrid& page, int section) {
  const auto rowOf = [section](int field) { return ex::inSection(section, field); };
  ExposureSection s;
  s.depthFrom = exposureNumber(page.code(rowOf(ex::DepthFrom)));
  s.depthTo = exposureNumber(page.code(rowOf(ex::DepthTo)));
  s.depthToText = page.text(rowOf(ex::DepthTo));
  s.kindCode = page.code(rowOf(ex::Kind));
  s.kindText = page.text(rowOf(ex::Kind));
  s.coreCode = page.code(rowOf(ex::CoreDiameter));
  s.coreText = page.text(rowOf(ex::CoreDiameter));
  s.holeCode = page.code(rowOf(ex::BoreholeDiameter));
  s.holeText = page.text(rowOf(ex::BoreholeDiameter));
  s.filled = isFilled(page.code(rowOf(ex::DepthTo)));
  return s;
}

// Diameters are compared by their stored codes.
bool sameDiameters(const ExposureSection& a, const ExposureSection& b) {
  return trimmed(a.coreCode) == trimmed(b.coreCode) && trimmed(a.holeCode) == trimmed(b.holeCode);
}

// Index 0 stays empty so that index k is section k; index Sections + 1 is
// the empty section after the last one.
std::vector<ExposureSection> readSections(const PageGrid& page) {
  std::vector<ExposureSection> sections(ex::Sections + 2);
  for (int k = 1; k <= ex::Sections; ++k) sections[static_cast<std::size_t>(k)] = readSection(page, k);
  return sections;
}

enum class DiameterLabelKind { None, HoleAndCore, PitSize, HoleOnly, NoInformation };

DiameterLabelKind diameterLabelKind(const ExposureSection& s, bool differsFromPrevious) {
  if (isFilled(s.coreCode)) {
    if (isOneOf(trimmed(s.kindCode), kPitKinds)) return DiameterLabelKind::PitSize;
    // A probing has no hole: a core value without a hole diameter would
    // read "D/44mm".
    if (!isFilled(s.holeCode) && isOneOf(trimmed(s.kindCode), kProbingKindsWithoutDiameter))
      return DiameterLabelKind::None;
    return differsFromPrevious ? DiameterLabelKind::HoleAndCore : DiameterLabelKind::None;
  }
  if (isOneOf(trimmed(s.kindCode), kProbingKindsWithoutDiameter)) return DiameterLabelKind::None;
  const std::string_view hole = trimmed(s.holeCode);
  if (!hole.empty() && hole != kUnknownHoleDiameter) {
    return differsFromPrevious ? DiameterLabelKind::HoleOnly : DiameterLabelKind::None;
  }
  return DiameterLabelKind::NoInformation;
}

// Width of a label in millimetres: measured at the label height code and
// scaled for the smaller heights that have no code of their own.
double labelWidth(std::string_view text, double height) {
  return textWidthMm(text, kLabelHeightCode) * (height / kLabelHeight);
}

class ExposureColumnDrawer {
 public:
  ExposureColumnDrawer(DrawingCanvas& canvas, const std::vector<std::string>& typeTable,
                       const ExposureColumnSettings& settings)
      : canvas_(canvas),
        typeTable_(typeTable),
        settings_(settings),
        places_(settings.pdfMode ? kPdfPlaces : kDxfPlaces) {}

  void draw(const std::vector<ExposureSection>& sections) {
    drawOutline();
    for (int k = 1; k <= ex::Sections; ++k) {
      const ExposureSection& s = sections[static_cast<std::size_t>(k)];
      if (!s.filled) continue;
      drawBoundary(s, sections[static_cast<std::size_t>(k + 1)]);
      drawDepthLabel(s);
      drawKindLabel(s);
      drawDiameterLabel(sections, k);
    }
  }

 private:
  double y(double depth) const { return depthToY(depth, settings_.scaleDenominator); }

  bool endsAtEndDepth(const ExposureSection& s) const {
    return std::abs(s.depthTo - settings_.endDepth) <= kDepthNoise;
  }

  void text(std::string_view text, double x, double yPos, double height, double angle) {
    canvas_.dxf_text(kExposureLayer, text, x, yPos, height, angle);
  }
  void line(double x1, double y1, double x2, double y2) {
    canvas_.dxf_linie(kExposureLayer, LineType::Continuous, x1, y1, x2, y2);
  }

  // Open on top: the column hangs from ground level down to the end depth.
  void drawOutline() {
    const double width = settings_.probing ? kProbingColumnWidth : kColumnWidth;
    const double bottom = y(settings_.endDepth);
    VertexBuffer& v = canvas_.vertices();
    v.setCount(4);
    v.set(1, 0.0, 0.0);
    v.set(2, 0.0, bottom);
    v.set(3, width, bottom);
    v.set(4, width, 0.0);
    canvas_.dxf_plinie(kExposureLayer, LineType::Continuous);
  }

  void drawBoundary(const ExposureSection& s, const ExposureSection& next) {
    const double at = y(s.depthTo);
    if (settings_.probing) {
      line(0.0, at, kProbingColumnWidth, at);
      line(kProbingColumnWidth, at, kProbingBoundaryEnd, at);
      return;
    }
    const double end = sameDiameters(s, next) ? kBoundarySameDiameters : kBoundaryDiameterChange;
    line(0.0, at, end, at);
  }

  void drawDepthLabel(const ExposureSection& s) {
    const bool shortSection = s.length() <= kShortSection + kDepthNoise && !endsAtEndDepth(s);
    const double depth = shortSection ? s.depthTo + kShortSectionLabelDrop : s.depthTo;
    text(s.depthToText, places_.depthX, y(depth) + 0.1, kLabelHeight, 0.0);
  }

  // Upright and centred in the section when the full text fits, else the
  // short form; the liner soundings lie flat in a short section.
  void drawKindLabel(const ExposureSection& s) {
    const double room = s.length() * 10.0 - 3.0;
    const double middle = y(s.depthFrom + (s.length() - 0.3) / 2.0);
    const double fullWidth = textWidthMm(s.kindText, kLabelHeightCode);
    if (room >= fullWidth - kDepthNoise) {
      text(s.kindText, places_.kindX, middle - fullWidth / 2.0 - 2.0, kLabelHeight, 90.0);
      return;
    }
    const std::string abbreviation = exposureKindAbbreviation(s.kindText, typeTable_);
    const bool upright = !isOneOf(s.kindCode, kHorizontalAbbreviationKinds) ||
                         s.length() >= kUprightAbbreviationLength - kDepthNoise;
    if (upright) {
      const double width = textWidthMm(abbreviation, kLabelHeightCode);
      text(abbreviation, places_.kindX, middle - width / 2.0 - 2.0, kLabelHeight, 90.0);
    } else {
      text(abbreviation, 0.0, middle - 2.0, kLabelHeight, 0.0);
    }
  }

  void drawDiameterLabel(const std::vector<ExposureSection>& sections, int k) {
    const ExposureSection& s = sections[static_cast<std::size_t>(k)];
    // The first section has no predecessor, so its diameters always count as new.
    const bool differs = k == 1 || !sameDiameters(s, sections[static_cast<std::size_t>(k - 1)]);
    switch (diameterLabelKind(s, differs)) {
      case DiameterLabelKind::None:
        return;
      case DiameterLabelKind::HoleAndCore:
        drawWithDimensionLine(sections, k,
                              "D" + s.holeText + "/" + s.coreText + "mm", kLabelHeight);
        return;
      case DiameterLabelKind::PitSize:
        drawDiameterText(s, pitSizeText(s.coreCode, s.holeCode), kLabelHeight);
        return;
      case DiameterLabelKind::HoleOnly:
        drawWithDimensionLine(sections, k, "D" + s.holeText + "mm",
                              settings_.pdfMode ? kLabelHeight : kSmallDxfLabelHeight);
        return;
      case DiameterLabelKind::NoInformation:
        drawDiameterText(s, std::string(kNoDiameterInformation), kLabelHeight);
        return;
    }
  }

  // Upright, its top end just below the section's top; returns its lower end.
  double drawDiameterText(const ExposureSection& s, const std::string& label, double height) {
    const double lowerEnd = y(s.depthFrom) - labelWidth(label, height) - places_.diameterGap;
    text(label, places_.diameterX, lowerEnd, height, 90.0);
    return lowerEnd;
  }

  void drawWithDimensionLine(const std::vector<ExposureSection>& sections, int k,
                             const std::string& label, double height) {
    const double lowerEnd = drawDiameterText(sections[static_cast<std::size_t>(k)], label, height);
    drawDimensionLine(lowerEnd, depthOfNextChange(sections, k));
  }

  // The diameters hold down to the top of the next filled section with
  // other diameters, or to the end depth.
  double depthOfNextChange(const std::vector<ExposureSection>& sections, int k) const {
    const ExposureSection& s = sections[static_cast<std::size_t>(k)];
    for (int j = k + 1; j <= ex::Sections; ++j) {
      const ExposureSection& later = sections[static_cast<std::size_t>(j)];
      if (later.filled && !sameDiameters(s, later)) return later.depthFrom;
    }
    return settings_.endDepth;
  }

  void drawDimensionLine(double fromY, double depth) {
    const double tip = y(depth);
    const double base = y(depth - kArrowLength);
    line(kDimensionLineX, fromY, kDimensionLineX, tip);
    line(kDimensionLineX - kArrowHalfWidth, base, kDimensionLineX, tip);
    line(kDimensionLineX + kArrowHalfWidth, base, kDimensionLineX, tip);
  }

  DrawingCanvas& canvas_;
  const std::vector<std::string>& typeTable_;
  const ExposureColumnSettings& settings_;
  const LabelPlaces& places_;
};

}  // namespace

double exposureNumber(std::string_view stored) {
  std::string text(stored);
  std::replace(text.begin(), text.end(), ',', '.');
  return tableNumber(text);
}

std::string exposureKindAbbreviation(std::string_view kindText,
                                     const std::vector<std::string>& exposureTypeTable) {
  // An empty kind would be found in every entry.
  if (!isFilled(kindText)) return {};
  for (const auto& fixed : kFixedAbbreviations) {
    if (kindText == fixed.kindText) return std::string(fixed.abbreviation);
  }
  for (const std::string& entry : exposureTypeTable) {
    if (entry.find(kindText) == std::string::npos) continue;
    const auto bar = entry.rfind('|');
    return bar == std::string::npos ? std::string() : entry.substr(bar + 1);
  }
  return {};
}

std::string pitSizeText(std::string_view coreCode, std::string_view holeCode) {
  return formatTableNumber(exposureNumber(coreCode) / 1000.0) + "x" +
         formatTableNumber(exposureNumber(holeCode) / 1000.0) + "m";
}

void drawExposureColumn(DrawingCanvas& canvas, const PageGrid& exposurePage,
                        const std::vector<std::string>& exposureTypeTable,
                        const ExposureColumnSettings& settings) {
  ExposureColumnDrawer(canvas, exposureTypeTable, settings).draw(readSections(exposurePage));
}

}  // namespace velda
