#include "drawing/installation/backfill_column.h"

#include <algorithm>

#include "dictionary/field_rows.h"
#include "drawing/installation/backfill_signature.h"
#include "drawing/layout/text_fit.h"
#include "drawing/profile/clip_boxes.h"
#include "store/store_cell.h"

namespace velda {
namespace {

namespace bf = row::backfill;
constexpr auto C = LineType::Continuous;
constexpr double kHeight = 1.8;
constexpr std::size_t kOneLineLimit = 29;  // characters of material and additional text
constexpr double kLabelGap = 0.22;         // metres a label needs below the one before

std::size_t characters(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

class BackfillTable {
 public:
  BackfillTable(DrawingCanvas& canvas, const DrawingState& state)
      : canvas_(canvas), state_(state), x0_(state.xOffset) {}

  double y(double depth) const { return depthToY(depth, state_.scaleDenominator); }
  void text(std::string_view value, double x, double atY) {
    if (!value.empty()) canvas_.dxf_text(kBackfillTableLayer, value, x, atY, kHeight, 0.0);
  }
  void line(double x1, double y1, double x2, double y2) {
    canvas_.dxf_linie(kBackfillTableLayer, C, x1, y1, x2, y2);
  }

  void frame() {
    const double bottom = y(state_.endDepth);
    canvas_.dxf_rechteck(kBackfillTableLayer, x0_, 0.0, x0_ + 55.0, bottom);
    line(x0_ + 10.0, 0.0, x0_ + 10.0, bottom);
    text("Verfüllung", x0_ + 9.0, 9.0);
    text("Tiefe", x0_ + 2.0, 4.0);
    text("Verfüllart", x0_ + 20.0, 4.0);
    line(x0_, 0.0, x0_ + 54.0, 0.0);
  }

  // A section starting too close below the previous label is labelled
  // further down, joined to its depth by a kinked leader: too close in the
  // ground (less than kLabelGap below the label before), or too close on
  // the sheet, where its depth would stand beside the material of the
  // section above and read as that material's depth.
  // `next` is the section below, whose kinked leader may run up beside
  // this label's material lines.
  void label(const BackfillSection& s, const BackfillSection* next) {
    const double lineY = y(s.top);
    const bool kinkedInGround = -s.top > labelPosition_;
    const double labelY = std::min(kinkedInGround ? y(-labelPosition_) : lineY, nextFreeY_);
    const std::vector<std::string> parts = backfillLabel(s);
    if (kinkedInGround || labelY < lineY) {
      kinkedLeader(labelY, lineY);
      text(s.topText, x0_ + 1.0, labelY + 0.2);
      labelPosition_ = kinkedInGround ? labelPosition_ - 0.2 : -s.top - kLabelGap;
      materialLines(parts, labelY, materialRight(parts, labelY, next));
      return;
    }
    line(x0_, lineY, x0_ + 55.0, lineY);
    text(s.topText, x0_ + 1.0, lineY + 0.2);
    labelPosition_ = -s.top - kLabelGap;
    materialLines(parts, lineY, materialRight(parts, lineY, next));
  }

  // The end depth of the last section, below its label like a further depth.
  void endDepth(const BackfillSection& last) {
    const double lineY = y(last.bottom);
    const double labelY = std::min(lineY, nextFreeY_);
    if (labelY < lineY) kinkedLeader(labelY, lineY);
    text(last.bottomText, x0_ + 1.0, labelY + 0.2);
  }

 private:
  static constexpr double kKinkX = 51.0;
  static constexpr double kClearance = 0.5;

  // The material lines end before the table's right line, or before the
  // kink of the next section's leader where that section starts so close
  // below that its leader will kink up beside them.
  double materialRight(const std::vector<std::string>& parts, double labelY,
                       const BackfillSection* next) const {
    const double lastBaseLine = labelY - 2.2 - 2.0 * static_cast<double>(
                                                     parts.empty() ? 0 : parts.size() - 1);
    // labelPosition_ already holds the next free label depth.
    const bool nextKinks = next != nullptr && (-next->top > labelPosition_ ||
                                               y(next->top) > lastBaseLine - 0.2 - kHeight);
    return x0_ + (nextKinks ? kKinkX : 55.0) - kClearance;
  }

  void kinkedLeader(double labelY, double lineY) {
    VertexBuffer& vertices = canvas_.vertices();
    vertices.setCount(4);
    vertices.set(1, x0_, labelY);
    vertices.set(2, x0_ + kKinkX, labelY);
    vertices.set(3, x0_ + 53.0, lineY);
    vertices.set(4, x0_ + 55.0, lineY);
    canvas_.dxf_plinie(kBackfillTableLayer, C);
  }

  // The material lines below the label line. A further depth label stands
  // low enough that its capitals (1.8 high, 0.2 above its line) stay below
  // the base line of the last of them, so no depth reads as belonging to
  // the material above.
  void materialLines(const std::vector<std::string>& parts, double labelY, double right) {
    double lastBaseLine = labelY;
    double lineY = labelY - 2.2;
    for (const std::string& part : parts) {
      if (part.empty()) continue;
      for (const FittedText& fitted : fitLines(part, x0_ + 10.5, lineY, kHeight, right, 3, 2.0)) {
        canvas_.dxf_text(kBackfillTableLayer, fitted.text, fitted.x, fitted.y, fitted.height, 0.0,
                         fitted.widthFactor);
        lastBaseLine = fitted.y;
        lineY = fitted.y - 2.0;
      }
    }
    nextFreeY_ = lastBaseLine - 0.2 - kHeight;
  }

  DrawingCanvas& canvas_;
  const DrawingState& state_;
  double x0_;
  double labelPosition_ = 0.0;  // negative depth of the next free label line
  double nextFreeY_ = 0.0;      // the highest a further label line may stand on the sheet
};

void drawTopLine(DrawingCanvas& canvas, const BackfillRegions& regions, double topY) {
  for (const XSpan& piece : regions.topLine)
    canvas.dxf_linie(kBackfillFillLayer, C, piece.from, topY, piece.to, topY);
}

}  // namespace

std::vector<BackfillSection> readBackfillSections(const RecordStore& backfill,
                                                  DrawingNotes& notes) {
  std::vector<BackfillSection> sections;
  const int count = backfill.recordCount();
  for (int column = 0; column < count; ++column) {
    BackfillSection s;
    s.topText = splitStoreCell(backfill.cell(column, bf::DepthFrom)).code;
    s.bottomText = splitStoreCell(backfill.cell(column, bf::DepthTo)).code;
    const CellParts material = splitStoreCell(backfill.cell(column, bf::Material));
    s.materialCode = material.code;
    s.materialText = material.text;
    s.details = splitStoreCell(backfill.cell(column, bf::Details)).code;
    const FieldNumber top = readFieldNumber(s.topText);
    const FieldNumber bottom = readFieldNumber(s.bottomText);
    if (top.notANumber() || bottom.notANumber()) {
      notes.add(notANumberMessage("Verfüllung " + std::to_string(column + 1) + ": Tiefe",
                                  top.notANumber() ? s.topText : s.bottomText,
                                  "der Abschnitt wurde nicht gezeichnet."));
      continue;
    }
    s.top = top.value.value_or(0.0);
    s.bottom = bottom.value.value_or(0.0);
    sections.push_back(std::move(s));
  }
  return sections;
}

std::vector<std::string> backfillLabel(const BackfillSection& s) {
  if (s.materialText == "Sonstige") return {s.details};
  if (s.details.empty()) return {s.materialText};
  if (s.materialText.empty()) return {s.details};
  if (characters(s.materialText) + characters(s.details) > kOneLineLimit)
    return {s.materialText, s.details};
  return {s.materialText + "," + s.details};
}

void drawBackfillColumn(DrawingCanvas& canvas, const std::vector<BackfillSection>& sections,
                        const AnnulusGeometry& geometry, const DrawingState& state) {
  BackfillTable table(canvas, state);
  table.frame();
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const BackfillSection& s = sections[i];
    // Below the last section its end depth is labelled like a further one.
    BackfillSection end;
    end.top = s.bottom;
    table.label(s, i + 1 < sections.size() ? &sections[i + 1] : &end);
    const BackfillRegions regions = backfillRegionsOf({s.top, s.bottom}, geometry, state);
    drawTopLine(canvas, regions, table.y(s.top));
    fillBackfillRegions(canvas, regions.regions, s.materialCode);
  }
  if (!sections.empty()) table.endDepth(sections.back());
}

}  // namespace velda
