#pragma once
// The filled strips under and beside a layer's signature: one colour strip
// per soil component when the drawing fills signatures with colour, and the
// black strip at the left edge of a brown-coal ("Bw") layer.
#include <optional>
#include <vector>

#include "drawing/profile/group_colours.h"
#include "drawing/profile/signature_code.h"

namespace velda {

// A vertical strip from x1 to x2 in a DXF colour; the caller gives the y range.
struct FillStrip {
  double x1 = 0.0;
  double x2 = 0.0;
  int colour = 0;
  friend bool operator==(const FillStrip&, const FillStrip&) = default;
};

// The colour strips of a layer whose signature box starts at boxLeft, left
// to right: widths by which components are present (HA1 alone 9.8 mm; HA1,
// HA2 4.9 + 4.9; HA1, NA1 6.9 + 2.9; HA1, HA2, NA1 3.9 + 4.0 + 1.9; HA1,
// NA1, NA2 5.9 + 2.0 + 1.9), each in its component's group colour. Other
// combinations get no strips; a component of no colour group ends the
// strips there.
std::vector<FillStrip> colourStripsOf(const LayerComponents& components,
                                      const GroupColours& colours, double boxLeft);

// The 1 mm black strip (colour 7) at the left edge of the box when HA1 is "Bw".
std::optional<FillStrip> blackEdgeStripOf(const LayerComponents& components, double boxLeft);

}  // namespace velda
