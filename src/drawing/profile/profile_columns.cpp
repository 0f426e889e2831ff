/*
 * Binds the drawing tables, site page and state once and hands them to the three column drawers.
 * The clip boxes and grain scatter are members, so every column drawn through one ProfileColumns
 * shares them.
 */
#include "drawing/profile/profile_columns.h"

#include "dictionary/field_rows.h"
#include "drawing/profile/groundwater_column.h"
#include "drawing/profile/layer_column.h"
#include "drawing/profile/sample_column.h"
#include "drawing/profile/text_layout.h"

namespace velda {
namespace {

constexpr int kInclinationRow = 18;  // "Winkel zur Lotrechten"

// Empty text counts as blank, as does text of spaces only.
bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

SiteHeights siteHeightsOf(const PageGrid& sitePage, const DrawingState& state) {
  SiteHeights heights;
  heights.groundLevel = tableNumber(sitePage.text(groundLevelSiteRow(state)));
  const std::string& inclination = sitePage.text(kInclinationRow);
  // A blank inclination leaves heights.inclination at its default.
  if (!blank(inclination)) heights.inclination = tableNumber(inclination);
  return heights;
}

ProfileColumns::ProfileColumns(const DrawingTables& tables, const PageGrid& sitePage,
                               DrawingState& state)
    : tables_(tables), sitePage_(sitePage), state_(state), colours_(state.groupColours) {}

void ProfileColumns::drawLayerColumn(DrawingCanvas& canvas) {
  ProfileDrawingTools tools{colours_, clipBoxes_, grains_};
  // The site heights are read again from the site page on each call.
  velda::drawLayerColumn(canvas, tables_.layers, state_, siteHeightsOf(sitePage_, state_), tools);
}

Status ProfileColumns::drawSampleColumn(DrawingCanvas& canvas) {
  return velda::drawSampleColumn(canvas, tables_.samples, sitePage_.code(row::site::SampleCount),
                                 state_);
}

void ProfileColumns::drawGroundwaterColumn(DrawingCanvas& canvas) {
  velda::drawGroundwaterColumn(canvas, tables_.groundwater2, state_,
                               siteHeightsOf(sitePage_, state_));
}

}  // namespace velda
