#pragma once
// The groundwater column left of the signature column: for every observed
// level a leader from its label to its depth, the date and time, the depth
// and absolute height, the record number and a triangle, the water-table
// bars in the signature column, and arrows from level to level.
#include <string>
#include <string_view>

#include "compile/drawing_tables.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/profile/depth_labels.h"

namespace velda {

inline constexpr std::string_view kGroundwaterTextLayer = "GW_TEXT";
inline constexpr std::string_view kGroundwaterSymbolLayer = "GW_SYMBOL";

// The date as the label shows it: "k.A." for the unknown date 01.01.1500,
// the year alone for a date of 1 January (day and month unknown), else day
// and month ("12.03."); groundwater of doubtful kind (kind 16) and joint
// water (kind 17) add their note.
std::string groundwaterDateLabel(std::string_view date, std::string_view identifier);

// Reads the laid-out event table.
void drawGroundwaterColumn(DrawingCanvas& canvas, const TextTable& eventTable,
                           const DrawingState& state, const SiteHeights& heights);

}  // namespace velda
