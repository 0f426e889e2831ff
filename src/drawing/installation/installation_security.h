#pragma once
// The installation security of the site (`zeichne_ausbausicherung`): the
// shaft around the pipe heads with its floor, the cover, a barrier or a sign
// board, and their labels in the head area.
#include <string>

#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/installation/casing.h"
#include "drawing/installation/installation_list.h"
#include "store/page_grid.h"

namespace velda {

inline constexpr std::string_view kSecurityLayer = "AUSBAU_SICHERUNG";

// The height of the cover top: w in metres below ground (negative above)
// and the two texts of "Deckel-OK".
struct CoverTop {
  double depth = 0.0;
  std::string tarnerText;
  std::string adriaticText;
};

// From the shaft height on the security page, unless an installation's
// second measuring point is the shaft cover (kind "5"): then its height,
// the last such installation winning.
CoverTop coverTopOf(const PageGrid& securityPage, const PageGrid& sitePage,
                    const InstallationList& list);

// The shaft walls xl and xr: 1 mm beside the pipes when they are wider than
// the shaft (40 mm per metre of diameter), else the shaft centred on them.
struct ShaftExtent {
  double left = 0.0;
  double right = 0.0;
};
ShaftExtent shaftExtentOf(const InstallationList& list, double shaftDiameter,
                          const DrawingState& state);

// What the backfill column needs of the shaft: its walls and its depth
// (0 without a shaft).
struct Shaft {
  ShaftExtent extent;
  double depth = 0.0;
};

struct SecuritySources {
  const PageGrid& securityPage;
  const PageGrid& sitePage;
  const InstallationList& list;
  const std::vector<CasingSection>& casing;
};

// Security values that are no number are noted and drawn as missing.
Shaft drawInstallationSecurity(DrawingCanvas& canvas, const SecuritySources& sources,
                               const DrawingState& state, DrawingNotes& notes);

}  // namespace velda
