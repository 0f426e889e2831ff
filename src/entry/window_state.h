#pragma once
// What the main window shows beyond the page grids: which tabs are shown,
// the caption, the menu captions, the picker's date label. The core keeps
// it; the window only mirrors it.
#include <array>
#include <string>

#include "base/page.h"
#include "base/working_state.h"

namespace velda {

inline constexpr const char* kMainCaption =
    "Geologisch/geotechnische Datenerfassung  \"V E L D A\"";
inline constexpr const char* kApplicationTitle = "VELDA";

struct WindowState {
  // At start only the folder tab leads anywhere; the reference tables are a
  // tool tab that no step of the chain hides.
  PerPage<bool, kNumberOfPages> tabVisible{{true,  false, false, false, false, false,
                                          false, false, false, false, false, false,
                                          false, false, true,  false, false}};
  std::string caption = kMainCaption;
  std::string codeColumnMenuCaption = "Codespalte ein";
  std::string pickerDateLabel;  // "dd.mm.yyyy"
  bool colourPresetsVisible = false;
};

}  // namespace velda
