/*
 * Writes the block of text below a borehole profile. backfillTextInputs gathers the remark, the
 * backfill sections, the building file number and the mode from the pages and the store.
 * drawBackfillText starts a BlockWriter 10 mm below the end depth's y and calls the writers in the
 * fixed order remark, sections, building file number, notice. Each writer moves the shared cursor
 * downward, so each part starts below the one before it, and the cursor's final y is returned.
 */
#include "drawing/profile/backfill_text.h"

#include <array>

#include "dictionary/field_rows.h"
#include "drawing/profile/remark_lines.h"
#include "store/store_cell.h"

namespace velda {
namespace {

constexpr double kHeadingHeight = 2.5;
constexpr double kLineHeight = 1.8;
constexpr double kSecondColumnX = 23.0;
// The block starts this far below the end depth.
constexpr double kGapBelowProfile = 10.0;

// The notice on drawings made from the cadastre's data without a person
// looking at them: the data are provided without liability.
constexpr std::array<std::string_view, 5> kBatchNotice{
    "Die von der ZK 41 gemäß Beschluss des Gemeinderates vom 14.12.2005,",
    "Pr.Zl. 07315-2005/0002-KRV aus dem Baugrundkataster zur Verfügung gestellten Daten "
    "sind unverbindlich.",
    "Die dargestellten Daten sind das Produkt einer Datenbank.",
    "Für die Richtigkeit der Daten wird keine wie immer geartete Haftung übernommen.",
    "DVR 0008352 - V746",
};

// A cursor on the sheet: each text goes at the current y, and down subtracts, since y falls toward
// the foot of the sheet. It holds the canvas by reference.
class BlockWriter {
 public:
  BlockWriter(DrawingCanvas& canvas, double startY) : canvas_(canvas), y_(startY) {}

  void text(std::string_view layer, std::string_view text, double x, double height) {
    canvas_.dxf_text(layer, text, x, y_, height, 0.0);
  }
  void down(double millimetres) { y_ -= millimetres; }
  double y() const { return y_; }

 private:
  DrawingCanvas& canvas_;
  double y_;
};

void writeRemark(BlockWriter& block, std::string_view remark) {
  // An empty remark writes nothing and leaves the cursor where it is.
  if (remark.empty()) return;
  const std::vector<std::string> lines = remarkLines(remark);
  // The first remark line follows "ANMERKUNG:" with no space between them.
  block.text(kBackfillTextLayer, "ANMERKUNG:" + lines.front(), 0.0, kHeadingHeight);
  block.down(3);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Empty follow-on lines are skipped without moving the cursor.
    if (lines[i].empty()) continue;
    block.text(kBackfillTextLayer, lines[i], kSecondColumnX, kHeadingHeight);
    block.down(3);
  }
  // An extra 3 mm gap separates the remark from what follows.
  block.down(3);
}

void writeSections(BlockWriter& block, const std::vector<BackfillSectionText>& sections) {
  // Without a section the heading would stand over nothing.
  if (sections.empty()) return;
  block.text(kBackfillTextLayer, "VERFÜLLUNG:", 0.0, kHeadingHeight);
  for (const BackfillSectionText& section : sections) {
    // The move comes before each line, so the first section stands 3 mm below the heading and the
    // cursor stays on the last section's line.
    block.down(3);
    block.text(kBackfillTextLayer, section.depthFrom + "m - " + section.depthTo + "m :", 0.0,
               kLineHeight);
    std::string material = section.material;
    // Details follow the material after a comma only when there are any, for example "Kies,
    // verdichtet".
    if (!section.details.empty()) material += ", " + section.details;
    block.text(kBackfillTextLayer, material, kSecondColumnX, kLineHeight);
  }
}

void writeBuildingFileNumber(BlockWriter& block, std::string_view number) {
  // With no number nothing is written and the cursor does not move; otherwise 5 mm of space lies
  // above and below it.
  if (number.empty()) return;
  block.down(5);
  block.text(kBuildingFileLayer, "BAUAKTNUMMER: " + std::string(number), 0.0, kHeadingHeight);
  block.down(5);
}

void writeBatchNotice(BlockWriter& block) {
  block.down(5);
  block.text(kBuildingFileLayer, "HINWEIS:", 0.0, kHeadingHeight);
  block.down(4);
  for (std::size_t i = 0; i < kBatchNotice.size(); ++i) {
    // Lines of the notice stand 2.5 mm apart, the first 4 mm under the heading; the cursor ends on
    // the last line's baseline.
    if (i > 0) block.down(2.5);
    block.text(kBuildingFileLayer, kBatchNotice[i], 0.0, kLineHeight);
  }
}

}  // namespace

std::vector<BackfillSectionText> backfillSectionTexts(const RecordStore& backfill) {
  std::vector<BackfillSectionText> sections;
  // Each column of the store is one section; a column whose top depth holds no value is skipped.
  for (int column = 0; column < backfill.columnCount(); ++column) {
    const std::string& from = backfill.cell(column, row::backfill::DepthFrom);
    if (!holdsValue(from)) continue;
    // Depths take the code part of their cells, material and details the text part.
    sections.push_back({splitStoreCell(from).code,
                        splitStoreCell(backfill.cell(column, row::backfill::DepthTo)).code,
                        splitStoreCell(backfill.cell(column, row::backfill::Material)).text,
                        splitStoreCell(backfill.cell(column, row::backfill::Details)).text});
  }
  return sections;
}

BackfillTextInputs backfillTextInputs(const Pages& pages, const RecordStore* backfill,
                                      bool batchMode, const DrawingState& state) {
  BackfillTextInputs inputs;
  inputs.remark = pages[Page::Site].text(row::site::Remark);
  // With no backfill store the sections stay empty, so writeSections writes nothing.
  if (backfill != nullptr) inputs.sections = backfillSectionTexts(*backfill);
  const PageGrid& project = pages[Page::Project];
  // The number is taken only when the cell's code part is filled; the text part is what is shown.
  if (!project.code(row::project::BuildingFileNumber).empty()) {
    inputs.buildingFileNumber = project.text(row::project::BuildingFileNumber);
  }
  inputs.batchMode = batchMode;
  inputs.endDepth = state.endDepth;
  inputs.scaleDenominator = state.scaleDenominator;
  return inputs;
}

double drawBackfillText(DrawingCanvas& canvas, const BackfillTextInputs& inputs) {
  // The block's first line is 10 mm below the y of the end depth at the drawing's scale.
  BlockWriter block(canvas, depthToY(inputs.endDepth, inputs.scaleDenominator) -
                                kGapBelowProfile);
  writeRemark(block, inputs.remark);
  writeSections(block, inputs.sections);
  writeBuildingFileNumber(block, inputs.buildingFileNumber);
  if (inputs.batchMode) writeBatchNotice(block);
  return block.y();
}

}  // namespace velda
