#pragma once
// The casing of the borehole: its depth sections with their diameters, read
// from the exposure page, and the outline drawn from them (the borehole
// walls stepping inwards at the foot of every section, a ground line on
// either side) with the texts above it.
#include <string>
#include <vector>

#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/installation/installation_values.h"
#include "store/page_grid.h"

namespace velda {

inline constexpr int kMaxCasingSections = 20;
// The borehole axis, millimetres right of the x offset.
inline constexpr double kBoreholeAxis = 80.0;

struct CasingSection {
  double depthFrom = 0.0;  // metres
  double depthTo = 0.0;    // metres
  double diameter = 0.0;   // millimetres
  // Drawn at 1:25 whatever the scale: half the width in sheet millimetres.
  double halfWidth() const { return diameter / 50.0; }
};

// The diameter a section is drawn with: the borehole diameter for kind "1"
// (a pit), else the core diameter when given, else the borehole diameter;
// anything below 3 mm (an empty field) stands for 300 mm.
double casingDiameter(std::string_view kindCode, double coreDiameter, double boreholeDiameter);

// The sections in page order; a section exists when its "Tiefe bis[m]" is
// filled. A section whose depths or diameters are no number is left out and
// noted.
std::vector<CasingSection> readCasingSections(const PageGrid& exposurePage, DrawingNotes& notes);

// The outline as the polyline's points (x offset included).
std::vector<DrawingPoint> casingOutline(const std::vector<CasingSection>& sections,
                                        const DrawingState& state);

// The outline on "VERROHRUNG", the scale on side-head sheets and
// "Aufschluss:" with the exposure name on "KOPF_TEXT", and the note that the
// diameters are not to scale when the user chose a smaller diameter factor.
void drawCasing(DrawingCanvas& canvas, const std::vector<CasingSection>& sections,
                const DrawingState& state, const std::string& exposureName);

// "Rohrdurchm. nicht maßstäblich!" below the end depth.
void drawNotToScaleNote(DrawingCanvas& canvas, const DrawingState& state);

}  // namespace velda
