#pragma once
// Where a backfill section is filled: the annulus between the borehole wall
// (or the shaft wall) and the pipe strings, as rectangular fill regions, and
// the boundary line drawn across it at the section's top.
#include <vector>

#include "drawing/drawing_settings.h"
#include "drawing/installation/casing.h"
#include "drawing/installation/installation_list.h"
#include "drawing/installation/installation_security.h"
#include "drawing/profile/clip_boxes.h"

namespace velda {

struct BackfillSpan {
  double top = 0.0;     // metres
  double bottom = 0.0;  // metres
};

struct XSpan {
  double from = 0.0;
  double to = 0.0;
};

struct BackfillRegions {
  std::vector<XSpan> topLine;    // pieces of the boundary line at the section top
  std::vector<ClipBox> regions;  // where the signature is drawn
};

struct AnnulusGeometry {
  const std::vector<CasingSection>& casing;
  const InstallationList& list;
  Shaft shaft;  // depth 0 without a shaft
};

BackfillRegions backfillRegionsOf(const BackfillSpan& span, const AnnulusGeometry& geometry,
                                  const DrawingState& state);

}  // namespace velda
