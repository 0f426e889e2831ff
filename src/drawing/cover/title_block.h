#pragma once
// The title block of a side-head sheet (layer "DECKBLATT"), 180 mm wide and
// 282 mm high in the lower right corner of the sheet: client, orderer,
// project, executing firm, surveyor, plan contents, drawn/checked, date,
// scale, plan number and the change index growing upward from the fields.
// Drawn alone it is the cover sheet.
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "drawing/cover/logo_kind.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "store/pages.h"
#include "store/plan_file.h"

namespace velda {

inline constexpr std::string_view kTitleBlockLayer = "DECKBLATT";

// One installation of the plan contents: its name and usage code.
struct PlanContentEntry {
  std::string name;
  char usage = ' ';  // '1' gauge, '2' well, '3' measuring pipe
};

struct TitleBlockInputs {
  const Pages& pages;
  const PlanData& plan;  // plan number, drawn, checked, change index
  // The installation list, entry 1 (the deepest) first.
  std::vector<PlanContentEntry> installations;
  std::string today{};           // the date the block shows
  bool draft = false;            // "Vorabzug"
  bool coverSheetOnly = false;   // "dxf File des Deckblattes"
  // A drawing for outside receivers names no firms and no people.
  bool external = false;
  LogoPainter logo{};            // empty: the names are written instead
};

// Upper left corner of the block: 187.5 mm left of the sheet's right edge,
// 279.5 mm above its lowest text.
struct TitleBlockAnchor {
  double left = 0.0;
  double top = 0.0;
};
TitleBlockAnchor titleBlockAnchor(const DrawingState& state);

// The orderer as the block names it: what follows its first "|".
std::string_view ordererName(std::string_view orderer);

// "1:100 / 1:100/25" from positions 5-7 of the option code.
std::string titleBlockScale(const DrawingState& state);

// The change index rows the title block has room for: the latest ones are
// drawn, and the rest reported as left out.
inline constexpr std::size_t kTitleBlockRevisionRows = 10;

// `zeichne_deckblatt` at the sheet kept in the state. A logo that could not
// be drawn comes back as a failure; the block is drawn all the same.
Status drawTitleBlock(DrawingCanvas& canvas, const DrawingState& state,
                      const TitleBlockInputs& inputs);

}  // namespace velda
