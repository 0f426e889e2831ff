/*
 * Writes the logo's two name texts at fixed offsets from the anchor, each 5 high and in the
 * department blue.
 */
#include "drawing/cover/department_logo_names.h"

#include <array>
#include <string_view>

namespace velda {
namespace {

struct LogoName {
  std::string_view text;
  // A negative dy places a name below the upper-left anchor.
  double dx, dy;  // from the anchor
};

constexpr std::array<LogoName, 2> kNames{{
    {"ZK 41", 5, -13},
    {"ORVENDAL", 31, -12},
}};

constexpr double kNameHeight = 5;

}  // namespace

void drawDepartmentLogoNames(DrawingCanvas& canvas, double x, double y) {
  for (const auto& name : kNames) {
    canvas.dxf_text_farbig("DECKBLATT", name.text, x + name.dx, y + name.dy, kNameHeight, 0.0,
                           kDepartmentNameColour);
  }
}

}  // namespace velda
