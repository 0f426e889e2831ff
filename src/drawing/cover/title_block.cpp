/*
 * Draws the title block through a Block helper that turns offsets from the block's upper left
 * corner (x to the right, y negative downward) into sheet coordinates on the title block layer.
 * drawTitleBlock places the block from the right edge and lowest text kept in the state. It draws
 * the outline, labels and change index header, then the revision rows and plan contents unless
 * only the cover sheet is made, and then date, scale and plan number. Internal drawings also get
 * people, firms and the orderer and client logos or names. Revisions past the row limit and logo
 * failures are joined into the returned status, and drawing goes on after either.
 */
#include "drawing/cover/title_block.h"

#include <algorithm>
#include <array>

#include "base/status_join.h"
#include "dictionary/field_rows.h"
#include "drawing/layout/text_fit.h"
#include "drawing/text_metrics.h"

namespace velda {
namespace {

// Block size and placement in mm: the anchor lies 187.5 mm left of the sheet's right edge, so the
// 180 mm block ends 7.5 mm inside it; its top lies 279.5 mm above the lowest text and its bottom
// 282 mm below that, 2.5 mm under the lowest text.
constexpr double kWidth = 180;
constexpr double kHeight = 282;
constexpr double kRightInset = 187.5;
constexpr double kTopAboveLowest = 279.5;
constexpr double kCentre = 90;  // from the left edge
constexpr double kRowHeight = 5;  // one change index row

// Writes at offsets from the block's upper left corner.
class Block {
 public:
  // The anchor is copied, so later changes to the caller's anchor do not move a Block already
  // made.
  Block(DrawingCanvas& canvas, TitleBlockAnchor at) : canvas_(canvas), at_(at) {}

  // An empty field writes nothing.
  void text(std::string_view s, double dx, double dy, double height, double angle = 0) {
    if (s.empty()) return;
    canvas_.dxf_text(kTitleBlockLayer, s, at_.left + dx, at_.top + dy, height, angle);
  }
  // Narrowed by a width factor where it would run past boxRight, keeping a
  // little clearance from the box line then, as the head's values do.
  void boxed(std::string_view s, double dx, double dy, double height, double boxRight) {
    if (s.empty()) return;
    constexpr double kClearance = 0.5;
    // The first fit is measured against the box line itself; only when that already needs
    // narrowing is the text refitted 0.5 mm short of it, so a text that fits is never pulled in by
    // the clearance.
    double factor = widthFactorToFit(s, height, at_.left + dx, at_.left + boxRight);
    if (factor < 1.0) {
      factor = widthFactorToFit(s, height, at_.left + dx, at_.left + boxRight - kClearance);
    }
    // Narrowed further (or smaller) where it still runs past in Arial's widths.
    const double right = at_.left + boxRight - (factor < 1.0 ? kClearance : 0.0);
    const FittedText fitted = keptOrFitted(s, at_.left + dx, at_.top + dy, height, factor, right);
    canvas_.dxf_text(kTitleBlockLayer, fitted.text, fitted.x, fitted.y, fitted.height, 0,
                     fitted.widthFactor);
  }
  // Drawn as it is where it ends before boxRight in Arial's widths,
  // otherwise narrowed (or smaller) to end there.
  void fitted(std::string_view s, double dx, double dy, double height, double boxRight) {
    if (s.empty()) return;
    const FittedText f = keptOrFitted(s, at_.left + dx, at_.top + dy, height, 1.0,
                                      at_.left + boxRight);
    canvas_.dxf_text(kTitleBlockLayer, f.text, f.x, f.y, f.height, 0, f.widthFactor);
  }
  // Centred on the block's middle.
  void centred(std::string_view s, double dy, double height) {
    // The left offset is half the text's width at this height left of the 90 mm middle, e.g. a 40
    // mm wide text starts at dx 70.
    text(s, kCentre - textWidthAtHeightMm(s, height) / 2, dy, height);
  }
  void line(double dx1, double dy1, double dx2, double dy2) {
    canvas_.dxf_linie(kTitleBlockLayer, LineType::Continuous, at_.left + dx1, at_.top + dy1,
                      at_.left + dx2, at_.top + dy2);
  }
  void box(double dx1, double dy1, double dx2, double dy2) {
    canvas_.dxf_rechteck(kTitleBlockLayer, at_.left + dx1, at_.top + dy1, at_.left + dx2,
                         at_.top + dy2);
  }
  Status logo(const LogoPainter& painter, LogoKind kind, double dx, double dy) {
    // With no painter nothing is drawn and success is returned.
    if (!painter) return {};
    return painter(canvas_, kind, at_.left + dx, at_.top + dy);
  }

 private:
  DrawingCanvas& canvas_;
  TitleBlockAnchor at_;
};

// Characters, not bytes, of a UTF-8 text.
std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "ä", two bytes, counts
  // as one character.
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Height in tenths of a millimetre, rounded: 3.5 mm gives 35 and 7 mm gives 70.
int heightCode(double height) { return static_cast<int>(height * 10 + 0.5); }

WrappedText wrapped(std::string_view text, double height, double width) {
  return textumbruch(text, heightCode(height), width);
}

// Lines 1..positions.size() of a wrapped text centred at the given heights,
// or a single line centred at singleDy.
void centredLines(Block& block, const WrappedText& lines, const std::vector<double>& dys,
                  double singleDy, double height) {
  // One line or none goes at singleDy; with two or more lines, one line goes to each entry of dys,
  // numbered from 1.
  if (lines.count <= 1) {
    block.centred(lines.line(1), singleDy, height);
    return;
  }
  for (std::size_t i = 0; i < dys.size(); ++i) {
    block.centred(lines.line(static_cast<int>(i) + 1), dys[i], height);
  }
}

// Up to three lines of a field text left-aligned at dx, 7 mm apart.
// The wrap width reaches up to the field's right line; a line is kept 1.5 mm
// short of it.
constexpr double kFieldClearance = 1.5;

void fieldLines(Block& block, std::string_view text, double dx, double width) {
  constexpr double kHeight5 = 5;
  const WrappedText lines = wrapped(text, kHeight5, width);
  // A wrapped text of two or more lines always gets three rows at dy -210, -217 and -224, whatever
  // its line count.
  const int count = lines.count <= 1 ? 1 : 3;
  for (int n = 1; n <= count; ++n)
    block.fitted(lines.line(n), dx, -210 - 7.0 * (n - 1), kHeight5, dx + width - kFieldClearance);
}

void drawOutlineAndLabels(Block& block, const PageGrid& project) {
  // The outer box runs from the anchor down 282 mm; the file number box at the top right only
  // appears when the project has a building file number.
  block.box(0, 0, kWidth, -kHeight);
  block.text("Auftraggeber:", 7, -5, 3.5);
  const std::string& fileNumber = project.code(row::project::BuildingFileNumber);
  if (!fileNumber.empty()) {
    block.box(133, 0, kWidth, -7);
    block.boxed("Bauakt-Nr.: " + fileNumber, 135, -5, 3.5, kWidth);
  }
  block.text("Besteller:", 7, -50, 3.5);
  block.text("Projekt:", 7, -90, 3.5);

  // Field area from -200 to -281: firm and surveyor side by side down to -230, plan contents down
  // to -270, then four cells for drawn/checked, date, scale and plan number split at x 41, 81 and
  // 121.
  block.box(2, -200, 178, -281);
  block.line(2, -230, 178, -230);
  block.line(2, -270, 178, -270);
  block.line(122, -200, 122, -230);
  for (const double x : {41.0, 81.0, 121.0}) block.line(x, -270, x, -281);

  block.text("Ausführende Firma:", 3, -204, 2.5);
  block.text("Vermesser:", 124, -204, 2.5);
  block.text("Planinhalt:", 3, -235, 2.5);
  block.text("Gezeichnet:", 3, -274, 1.8);
  block.text("Geprüft:", 3, -279, 1.8);
  block.text("Datum:", 43, -273, 1.8);
  block.text("Maßstab:", 83, -273, 1.8);
  block.text("Plan Nr.:", 123, -273, 1.8);
}

// The header row of the change index, or revision row r above it.
void changeIndexRow(Block& block, int r, const std::array<std::string_view, 4>& texts) {
  // Each row is 5 mm high and stacks upward: the header (r 0) spans -199.5 to -195 and revision
  // row 1 spans -194.5 to -190.
  const double up = kRowHeight * r;
  block.box(2, -199.5 + up, 178, -195 + up);
  for (const double x : {11.0, 31.0, 51.0}) block.line(x, -195 + up, x, -199.5 + up);
  constexpr std::array<double, 4> kColumns{3, 13, 33, 53};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Column texts start 2 mm right of the box edge and of each divider at x 11, 31 and 51.
    if (!texts[i].empty()) block.text(texts[i], kColumns[i], -198 + up, 1.8);
  }
}

std::string_view usageLabel(char usage) {
  switch (usage) {
    case '1': return "Pegel: ";
    case '2': return "Brunnen: ";
    case '3': return "Messrohr: ";
    // Any other usage code gives an empty label, and drawPlanContents then leaves that entry out.
    default: return {};
  }
}

void drawPlanContents(Block& block, std::string_view exposure,
                      const std::vector<PlanContentEntry>& installations) {
  // More than two installations switch to 5 mm text 7 mm apart from -248; otherwise 8 mm text 10
  // mm apart from -257, so with three entries the rows sit at -248, -255 and -262.
  const bool many = installations.size() > 2;
  const double height = many ? 5 : 8;
  block.text("Aufschluss: " + std::string(exposure), 3, many ? -241 : -247, height);
  double dy = many ? -248 : -257;
  // Walks the list from its end, so the entry given first (the deepest) is written lowest; a
  // skipped entry takes no row.
  for (auto it = installations.rbegin(); it != installations.rend(); ++it) {
    const std::string_view label = usageLabel(it->usage);
    if (label.empty()) continue;
    block.text(std::string(label) + it->name, 3, dy, height);
    dy -= many ? 7 : 10;
  }
}

Status drawOrderer(Block& block, std::string_view orderer, const LogoPainter& logo) {
  // A logo is drawn only when the name maps to a logo kind and a painter is set; each kind returns
  // the painter's status, and every other case writes the name instead.
  if (const auto kind = logoForName(orderer); kind && logo) {
    switch (*kind) {
      case LogoKind::Department: return block.logo(logo, *kind, 50, -55);
      case LogoKind::TransitNewBuild: return block.logo(logo, *kind, 41.5, -55);
      case LogoKind::TransitPlanning: return block.logo(logo, *kind, 50, -90);
    }
  }
  if (orderer.empty()) return {};
  // Names wrap at 160 mm in 7 mm text: one line at -70, more lines at -60, -72 and -84.
  centredLines(block, wrapped(orderer, 7, 160), {-60, -72, -84}, -70, 7);
  return {};
}

Status drawClient(Block& block, const PageGrid& project, const LogoPainter& logo) {
  if (const auto kind = logoForName(project.code(row::project::Client)); kind && logo) {
    switch (*kind) {
      case LogoKind::Department: return block.logo(logo, *kind, 50, -10);
      case LogoKind::TransitNewBuild: return block.logo(logo, *kind, 41.5, -10);
      // This logo reaches upward from its anchor: it stands between
      // "Besteller:" and "Auftraggeber:" rather than above the block.
      case LogoKind::TransitPlanning: return block.logo(logo, *kind, 50, -50);
    }
  }
  const std::string& client = project.text(row::project::Client);
  if (client.empty()) return {};
  centredLines(block, wrapped(client, 7, 160), {-14, -29, -44}, -25, 7);
  return {};
}

void drawProjectTitle(Block& block, std::string_view title) {
  const std::vector<double> dys{-105, -120, -135, -150, -165};
  // A title under 61 characters is wrapped and centred in 10 mm text; a longer one is wrapped in 6
  // mm text, with its lines at the same five heights.
  if (characterCount(title) < 61) {
    centredLines(block, wrapped(title, 10, 160), dys, -130, 10);
  } else {
    const WrappedText lines = wrapped(title, 6, 160);
    for (std::size_t i = 0; i < dys.size(); ++i) {
      block.centred(lines.line(static_cast<int>(i) + 1), dys[i], 6);
    }
  }
}

}  // namespace

TitleBlockAnchor titleBlockAnchor(const DrawingState& state) {
  // E.g. right edge 570 and lowest text -400 give the corner (382.5, -120.5).
  return {state.sheetRightEdge - kRightInset, state.lowestContent + kTopAboveLowest};
}

std::string_view ordererName(std::string_view orderer) {
  const auto bar = orderer.find('|');
  // "A|B|C" gives "B|C"; a name without "|" is kept whole.
  return bar == std::string_view::npos ? orderer : orderer.substr(bar + 1);
}

std::string titleBlockScale(const DrawingState& state) {
  const std::string scale = state.scaleText();
  // A scale text "100" gives "1:100 / 1:100/25".
  return "1:" + scale + " / 1:" + scale + "/25";
}

Status drawTitleBlock(DrawingCanvas& canvas, const DrawingState& state,
                      const TitleBlockInputs& inputs) {
  Block block(canvas, titleBlockAnchor(state));
  const PageGrid& project = inputs.pages[Page::Project];
  drawOutlineAndLabels(block, project);
  // The header row is drawn for the cover sheet too; only the revision rows depend on
  // coverSheetOnly.
  changeIndexRow(block, 0, {"Index", "Datum", "Bearbeiter", "Art der Änderung"});

  Status revisionsLeftOut;
  if (!inputs.coverSheetOnly) {
    // The change index grows upward into the title block; past its rows it
    // would leave the sheet. The latest revisions are the ones shown.
    const auto& revisions = inputs.plan.revisions;
    const std::size_t shown = std::min(revisions.size(), kTitleBlockRevisionRows);
    // E.g. 13 revisions with 10 rows: first is 3, revisions 3..12 fill rows 1..10 from bottom to
    // top, and the message names the letters of revisions 0 and 2.
    const std::size_t first = revisions.size() - shown;
    int r = 1;
    for (std::size_t i = first; i < revisions.size(); ++i) {
      const PlanRevision& revision = revisions[i];
      changeIndexRow(block, r++, {revision.letter, revision.date, {}, revision.description});
    }
    if (first > 0) {
      revisionsLeftOut = Status::failure(
          "Der Änderungsindex hat " + std::to_string(revisions.size()) + " Zeilen; das "
          "Schriftfeld zeigt die letzten " + std::to_string(shown) + ", die ersten " +
          std::to_string(first) + " (" + revisions.front().letter + " bis " +
          revisions[first - 1].letter + ") wurden nicht gezeichnet.");
    }
    drawPlanContents(block, inputs.pages[Page::Site].text(row::site::ExposureName),
                     inputs.installations);
  }
  block.text(inputs.today, 43, -279, 3.5);
  block.text(titleBlockScale(state), 83, -279, 3.5);
  block.text(inputs.plan.planNumber, 123, -279, 3.5);

  Status logos;
  if (!inputs.external) {
    block.text(inputs.plan.drawnBy, 18, -274, 1.8);
    block.text(inputs.plan.checkedBy, 18, -279, 1.8);
    logos = drawOrderer(block, ordererName(project.text(row::project::Orderer)), inputs.logo);
  }
  drawProjectTitle(block, project.text(row::project::Title));
  if (!inputs.external) {
    fieldLines(block, project.text(row::project::Contractor), 3, 115);
    fieldLines(block, inputs.pages[Page::Site].text(row::site::HeightSurveyor), 124, 55);
    // Both logo statuses are joined, so a failed orderer logo is still reported when the client
    // logo succeeds.
    logos = joined(logos, drawClient(block, project, inputs.logo));
  }
  // The draft mark is 20 mm text at 45 degrees, written last over everything else.
  if (inputs.draft) block.text("VORABZUG", 42, -170, 20, 45);
  return joined(revisionsLeftOut, logos);
}

}  // namespace velda
