#include "drawing/installation/backfill_column.h"

#include <algorithm>

#include "dictionary/field_rows.h"
#include "drawing/installation/backfill_signature.h"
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
  // further down, joined to its depth by a kinked leader.
  void label(const BackfillSection& s) {
    if (-s.top > labelPosition_) {
      const double labelY = y(-labelPosition_);
      VertexBuffer& vertices = canvas_.vertices();
      vertices.setCount(4);
      vertices.set(1, x0_, labelY);
      vertices.set(2, x0_ + 51.0, labelY);
      vertices.set(3, x0_ + 53.0, y(s.top));
      vertices.set(4, x0_ + 55.0, y(s.top));
      canvas_.dxf_plinie(kBackfillTableLayer, C);
      text(s.topText, x0_ + 1.0, labelY + 0.2);
      text(s.materialText, x0_ + 10.5, labelY - 2.2);
      labelPosition_ -= 0.2;
      return;
    }
    line(x0_, y(s.top), x0_ + 55.0, y(s.top));
    text(s.topText, x0_ + 1.0, y(s.top) + 0.2);
    double labelY = y(s.top) - 2.2;
    for (const std::string& part : backfillLabel(s)) {
      text(part, x0_ + 10.5, labelY);
      labelY -= 2.0;
    }
    labelPosition_ = -s.top - kLabelGap;
  }

 private:
  DrawingCanvas& canvas_;
  const DrawingState& state_;
  double x0_;
  double labelPosition_ = 0.0;  // negative depth of the next free label line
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
  for (const BackfillSection& s : sections) {
    table.label(s);
    const BackfillRegions regions = backfillRegionsOf({s.top, s.bottom}, geometry, state);
    drawTopLine(canvas, regions, table.y(s.top));
    fillBackfillRegions(canvas, regions.regions, s.materialCode);
  }
  if (!sections.empty()) {
    const BackfillSection& last = sections.back();
    table.text(last.bottomText, state.xOffset + 1.0, table.y(last.bottom) + 0.2);
  }
}

}  // namespace velda
