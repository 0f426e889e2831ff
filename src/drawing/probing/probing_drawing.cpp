#include "drawing/probing/probing_drawing.h"

#include "dictionary/field_rows.h"
#include "drawing/drawing_settings.h"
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

void drawHeaderValues(DrawingCanvas& canvas, const ProbingDrawingInputs& inputs) {
  const ProbingSheet& sheet = inputs.sheet;
  canvas.dxf_text(kHeadTextLayer, sheet.tipArea, 60, 13, kHeaderValueHeight, 0);
  canvas.dxf_text(kHeadTextLayer, sheet.dropHeight, 100, 13, kHeaderValueHeight, 0);
  canvas.dxf_text(kHeadTextLayer, sheet.hammerMass, 150, 13, kHeaderValueHeight, 0);
  canvas.dxf_text(kHeadTextLayer, sheet.freeText, 154, 18, kFreeTextHeight, 0);
  const std::string& remark = inputs.pages[Page::Site].text(row::site::Remark);
  if (!remark.empty()) {
    canvas.dxf_text(kHeadTextLayer, "Anmerkung: " + remark, 1, -205, kRemarkHeight, 0);
  }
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
  drawHeaderValues(canvas, inputs);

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
