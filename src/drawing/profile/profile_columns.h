#pragma once
// The columns of a profile drawing below its head, as the steps of the
// drawing sequence call them: the layer column, the sample column and the
// groundwater column, sharing one drawing's clip boxes and grain scatter.
#include "base/outcome.h"
#include "compile/drawing_tables.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/profile/clip_boxes.h"
#include "drawing/profile/depth_labels.h"
#include "drawing/profile/grain_scatter.h"
#include "drawing/profile/group_colours.h"
#include "store/page_grid.h"

namespace velda {

// The ground level height "GOK [mTN]" or "GOK [müA]" (by the datum the
// drawing shows) and "Winkel zur Lotrechten" of the site page; a height that
// is not a number counts as 0, an empty inclination as none.
SiteHeights siteHeightsOf(const PageGrid& sitePage, const DrawingState& state);

class ProfileColumns {
 public:
  // Reads the laid-out drawing tables and the site page (ground level,
  // inclination, sample count); all three are kept by reference. The layer
  // column fills with the state's group colours and sets their defaults
  // when none are set yet.
  ProfileColumns(const DrawingTables& tables, const PageGrid& sitePage, DrawingState& state);

  void drawLayerColumn(DrawingCanvas& canvas);
  // A sample count that is not a number draws no samples and comes back
  // as the failure, for the caller to tell; the rest is drawn.
  Status drawSampleColumn(DrawingCanvas& canvas);
  void drawGroundwaterColumn(DrawingCanvas& canvas);

 private:
  const DrawingTables& tables_;
  const PageGrid& sitePage_;
  const DrawingState& state_;
  GroupColours& colours_;
  ClipBoxTable clipBoxes_;
  GrainScatter grains_;
};

}  // namespace velda
