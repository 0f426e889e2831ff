#include "drawing/probing/probing_drawing.h"

#include "dictionary/field_rows.h"
#include <algorithm>

#include "drawing/drawing_settings.h"
#include "drawing/layout/text_fit.h"
#include "drawing/probing/probing_diagram.h"
#include "drawing/probing/probing_head.h"
#include "drawing/probing/probing_sheet_load.h"
#include "drawing/probing/probing_table.h"
#include "drawing/probing/probing_values.h"
#include "drawing/profile/exposure_column.h"

namespace velda {
namespace {

constexpr double kHeaderValueHeight = 1.8;
constexpr double kFreeTextHeight = 2.5;
constexpr double kRemarkHeight = 4.0;

// Both messages, one per line.
void addFailure(Status& all, const Status& more) {
  if (more) return;
  all = all ? more : Status::failure(all.message() + "\n" + more.message());
}

void drawText(DrawingCanvas& canvas, const FittedText& fitted) {
  canvas.dxf_text(kHeadTextLayer, fitted.text, fitted.x, fitted.y, fitted.height, 0,
                  fitted.widthFactor);
}

// The free text in the plan number's box (x 152 to 185, above the line at
// y 17): one line when it fits narrowed, otherwise two lines of 1.8 mm
// under the label "Plan Nr.:".
void drawFreeText(DrawingCanvas& canvas, std::string_view freeText) {
  constexpr double kX = 154;
  constexpr double kRight = 184.5;
  if (fitLine(freeText, kX, 18, kFreeTextHeight, kRight).height >= kFreeTextHeight) {
    drawText(canvas, fitLine(freeText, kX, 18, kFreeTextHeight, kRight));
    return;
  }
  // The second line's descenders stay above the frame line at y 17.
  for (const FittedText& line : fitLines(freeText, kX, 19.6, kHeaderValueHeight, kRight, 2, 2.0))
    drawText(canvas, line);
}

// The remark stands below the diagram: at y -205 where the diagram ends
// above it, otherwise 8 mm below the diagram's end; lines too long for the
// sheet wrap.
void drawRemark(DrawingCanvas& canvas, const std::string& remark, double diagramBottom) {
  if (remark.empty()) return;
  constexpr double kGapBelowDiagram = 8.0;
  const double y = std::min(-205.0, diagramBottom - kGapBelowDiagram - kRemarkHeight);
  for (const FittedText& line : fitLines("Anmerkung: " + remark, 1, y, kRemarkHeight, 184.5, 3,
                                         kRemarkHeight + 1.0))
    drawText(canvas, line);
}

void drawHeaderValues(DrawingCanvas& canvas, const ProbingDrawingInputs& inputs,
                      double diagramBottom) {
  const ProbingSheet& sheet = inputs.sheet;
  canvas.dxf_text(kHeadTextLayer, sheet.tipArea, 60, 13, kHeaderValueHeight, 0);
  canvas.dxf_text(kHeadTextLayer, sheet.dropHeight, 100, 13, kHeaderValueHeight, 0);
  canvas.dxf_text(kHeadTextLayer, sheet.hammerMass, 150, 13, kHeaderValueHeight, 0);
  drawFreeText(canvas, sheet.freeText);
  drawRemark(canvas, inputs.pages[Page::Site].text(row::site::Remark), diagramBottom);
}

std::string scaleText(int denominator) { return std::to_string(denominator); }

}  // namespace

Status drawProbingDrawing(DrawingCanvas& canvas, const ProbingDrawingInputs& inputs) {
  const bool table = inputs.drawing == ProbingDrawing::Table;
  // A PDF page shows the diagram at 1:100 whatever scale is chosen.
  const int scale = inputs.pdfMode && !table ? 100 : inputs.scaleDenominator;
  std::vector<ProbingRow>& rows = inputs.sheet.rows;
  const double endDepth =
      rows.size() > 1 ? probingNumber(rows.back().depth).value_or(0.0) : 0.0;

  // The head is laid out as on the A4 portrait sheet the templates hold.
  DrawingState head;
  head.scaleDenominator = scale;
  head.endDepth = endDepth;
  head.pdfMode = inputs.pdfMode;
  ProfileHeadInputs headInputs;
  headInputs.siteDesignation = inputs.siteDesignation;
  headInputs.edvNumber = inputs.edvNumber;
  headInputs.probing = true;
  headInputs.probingScale = scaleText(scale);

  if (inputs.pdfMode) drawProbingHead(canvas, inputs.heightDatum);
  drawProfileHeadTexts(canvas, inputs.pages, head, inputs.working, headInputs);
  // The table's rows stand in the head's place of the diagram's bars.
  drawHeaderValues(canvas, inputs, table ? 0.0 : -endDepth * 1000.0 / scale);

  Status drawn;
  if (table) {
    if (inputs.pdfMode) drawProbingTableHead(canvas);
    addFailure(drawn, drawProbingTable(canvas, rows, inputs.pdfMode));
    return drawn;
  }

  if (inputs.pdfMode) drawProbingDiagramHead(canvas);
  // The single height unit of the depth axis.
  canvas.dxf_text(kHeadTextLayer,
                  inputs.adriatic ? withHeightDatum("[m üA]", inputs.heightDatum) : "[m TN]", 11,
                  2, kHeaderValueHeight, 0);
  drawExposureColumn(canvas, inputs.pages[Page::Exposure], inputs.exposureTypeTable,
                     {endDepth, scale, inputs.pdfMode, true});
  const std::string& groundLevel = inputs.pages[Page::Site].text(row::site::GroundLevelTarner);
  const auto level = probingNumber(groundLevel);
  if (!level && !groundLevel.empty()) {
    addFailure(drawn, Status::failure("GOK [mTN] \"" + groundLevel +
                                      "\" ist keine Zahl: die absoluten Höhen fehlen"));
  }
  drawProbingDepthAxis(canvas, {endDepth, scale, level, inputs.adriatic});
  const std::size_t first = firstProbingRow(inputs.pages[Page::Exposure]);
  addFailure(drawn, computePlottedValues(rows, first));
  addFailure(drawn, drawProbingDiagram(canvas, rows, first, scale, inputs.pdfMode));
  return drawn;
}

}  // namespace velda
