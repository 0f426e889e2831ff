#pragma once
// The layer column of the profile: for every layer of the layer table its
// box in the signature column with colour strips and soil signature, the
// consistency and state symbols, the boundary line to the description, the
// wrapped description lines, and the depth of the layer bottom below ground
// and as absolute height; then the column lines down to the end depth.
#include <string_view>

#include "compile/drawing_tables.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/profile/clip_boxes.h"
#include "drawing/profile/depth_labels.h"
#include "drawing/profile/grain_scatter.h"
#include "drawing/profile/group_colours.h"

namespace velda {

inline constexpr std::string_view kSignatureLayer = "SIG_SCHICHT";
inline constexpr std::string_view kColourFillLayer = "SIG_FARBE";
inline constexpr std::string_view kDescriptionLayer = "SCHICHTBESCHR";
inline constexpr std::string_view kDepthLayer = "REL_HOEHE";
inline constexpr std::string_view kHeightLayer = "ABS_HOEHE";

// What one drawing shares between its figures.
struct ProfileDrawingTools {
  GroupColours& colours;    // the fill colours, kept from drawing to drawing
  ClipBoxTable& clipBoxes;  // the boxes repeating figures are cut to
  GrainScatter& grains;     // one per drawing, so grains never line up
};

// Reads the layer table after the text layout (shifts, line counts, lines).
void drawLayerColumn(DrawingCanvas& canvas, const TextTable& layers, const DrawingState& state,
                     const SiteHeights& heights, ProfileDrawingTools& tools);

}  // namespace velda
