#pragma once
// The frame and fixed labels of the sheet head of the profile and
// installation drawings with the head on top. The DXF templates carry them
// pre-drawn; a PDF page draws them itself, with the same geometry.
#include "base/height_datum.h"
#include "drawing/drawing_canvas.h"

namespace velda {

enum class HeadFrameKind {
  ProfilePortrait,         // A4 portrait, 185 mm wide
  ProfileLandscape,        // A4 landscape, 270 mm wide
  InstallationPortrait,    // head lifted by the 33 mm of the installation head base
  InstallationLandscape,
};

// Draws the frame (layer "KOPF", continuous lines) with its labels and, for
// the profile kinds, the column headings of the profile. The labels naming
// the absolute height datum name the project's datum.
void drawHeadFrame(DrawingCanvas& canvas, HeadFrameKind kind,
                   HeightDatum datum = HeightDatum::Adriatic);

}  // namespace velda
