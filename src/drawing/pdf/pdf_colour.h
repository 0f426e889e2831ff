#pragma once
// The colours of a PDF page. Drawings name colours by DXF colour numbers;
// the page knows only the few numbers the drawings use and paints every
// other one white, so a fill colour outside the table disappears on paper.
#include <cstdint>

namespace velda {

struct RgbColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

inline constexpr RgbColour kPdfBlack{0, 0, 0};
inline constexpr RgbColour kPdfWhite{255, 255, 255};

// `farbe_neu_setzen`: the RGB colour of a DXF colour number. Colour 7,
// black or white by the viewer's background in a DXF, is black on paper.
RgbColour farbe_neu_setzen(int farbe);

}  // namespace velda
