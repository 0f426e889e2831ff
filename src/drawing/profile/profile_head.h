#pragma once
// The variable texts of the sheet head of every profile and installation
// drawing (layer "KOPF_TEXT"): exposure designation, address, project,
// client, orderer, contractor, scale, heights, coordinates, working period
// and plan number. The frame and its fixed labels come from the head
// template (or, on PDF pages, from the head frame).
#include <string>
#include <string_view>

#include "base/working_state.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "store/pages.h"

namespace velda {

inline constexpr std::string_view kHeadTextLayer = "KOPF_TEXT";
inline constexpr std::string_view kDraftLayer = "DECKBLATT";

// What the head shows besides the project and site pages.
struct ProfileHeadInputs {
  std::string siteDesignation;
  std::string edvNumber;            // hidden site value; empty: no EDV box
  std::string planNumber;           // field "Plannummer:"
  bool draft = false;               // check box "Vorabzug"
  bool ignoreMissingInputs = false; // hidden "trotz fehlender Eingaben dxf File erstellen"
  // The probing drawings take their scale from the probing page and leave
  // out inclination, version line and height units.
  bool probing = false;
  std::string probingScale;         // "100", "50" or "25"
};

// Head base: 33 for an installation drawing with the head on top, else 0.
double headBase(const DrawingState& state);

// A working-period date as the head shows it: a day and month of 1 January
// stand for "unknown" and are left out, the year 1500 for an unknown date.
std::string cleanWorkingPeriodDate(std::string_view date);

// Draws the head texts. Writes the cleaned working period back into the
// site page (rows 20 and 21), which is why the pages are not const.
void drawProfileHeadTexts(DrawingCanvas& canvas, Pages& pages, const DrawingState& state,
                          const WorkingState& working, const ProfileHeadInputs& inputs);

}  // namespace velda
