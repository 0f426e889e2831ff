#pragma once
// What the main window shows beyond the page grids: which tabs are shown,
// the caption, the menu captions, the picker's date label. The core keeps
// it; the window only mirrors it.
#include <array>
#include <string>

#include "base/working_state.h"

namespace velda {

inline constexpr const char* kMainCaption =
    "Geologisch/geotechnische Datenerfassung  \"V E L D A\"";
inline constexpr const char* kApplicationTitle = "VELDA";

// Tabs by page number.
enum Page : int {
  kPageFolder = 0,
  kPageProject = 1,
  kPageSite = 2,
  kPageExposure = 3,
  kPageLayers = 4,
  kPageGroundwater = 5,
  kPageSamples = 6,
  kPageInstallation = 7,
  kPagePipes = 8,
  kPageBackfill = 9,
  kPageSecurity = 10,
  kPageWaterSamples = 11,
  kPageBackup = 12,
  kPageCompilations = 13,
  kPageReferenceTables = 14,
  kPageDrawing = 15,
  kPageProbing = 16,
};

struct WindowState {
  // At start only the folder tab leads anywhere; the reference tables are a
  // tool tab that no step of the chain hides.
  std::array<bool, kPageCount> tabVisible{true,  false, false, false, false, false,
                                           false, false, false, false, false, false,
                                           false, false, true,  false, false};
  std::string caption = kMainCaption;
  std::string codeColumnMenuCaption = "Codespalte ein";
  std::string pickerDateLabel;  // "dd.mm.yyyy"
  bool colourPresetsVisible = false;
};

}  // namespace velda
