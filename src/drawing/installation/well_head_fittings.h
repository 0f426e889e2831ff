#pragma once
// The fittings on top of a pipe string, chosen by the code of "Oberer
// Abschluss": security closure, cap, sleeve pipe with lid, X-plate and ball
// valve, each with its measuring point and the height shown above it.
#include <string>
#include <string_view>

#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/installation/installation_list.h"

namespace velda {

inline constexpr std::string_view kFittingLayer = "AUSBAU_ROHR";

// A height in mTN as the drawing shows it: two decimals and "mTN", or with
// datum other than "w" the height above the Adriatic and "müA".
std::string shownHeight(double tarner, const DrawingState& state);

// The fittings a closure code stands for, in the order they are drawn.
struct FittingChoice {
  bool securityClosure = false;
  bool cap = false;
  double sleeveLength = -1.0;  // metres; 0 reaches down to the ground; -1 none
  bool xPlate = false;
  bool ballValve = false;
};
FittingChoice fittingsOf(std::string_view closureCode, std::string_view point2Kind);

struct FittingContext {
  const InstallationList& list;
  int index;               // of the entry in list order
  bool securityFlagEmpty;  // "Abschrank.-A(J)/Hinw.-H" holds nothing
};

// Draws the fittings of one entry. Those that need the closure diameter are
// left out without one.
void drawWellHeadFittings(DrawingCanvas& canvas, const FittingContext& context,
                          const DrawingState& state);

}  // namespace velda
