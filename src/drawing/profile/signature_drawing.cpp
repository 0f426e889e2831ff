#include "drawing/profile/signature_drawing.h"

#include <cmath>

#include "drawing/profile/clipped_drawing.h"
#include "drawing/profile/signature_element_drawing.h"
#include "drawing/profile/signature_elements.h"
#include "drawing/profile/signature_grids.h"

namespace velda {
namespace {

// Rows continue this far below the layer bottom; what they draw there is cut
// away, except lines that rise back into the box.
constexpr double kRowsBelowLayer = 8.0;
// Quartzite's rising hatch stops at the layer bottom.
constexpr std::string_view kRowsToLayerBottom = "Qut";

// A cell code above 98 holds two elements: its hundreds and the rest.
void drawCell(SignatureElementTarget& target, int code, double x, double y) {
  if (code > 98) {
    drawSignatureElement(target, code / 100 * 100, x, y);
    code %= 100;
  }
  if (code != 0) drawSignatureElement(target, code, x, y);
}

}  // namespace

void drawSignature(DrawingCanvas& canvas, ClipBoxTable& clipBoxes, std::string_view layer,
                   const LayerComponents& components, const SignatureBox& box,
                   GrainScatter& grains, int layerNumber) {
  clipBoxes.setBox(1, box.x1, box.top, box.x2, box.bottom);
  clipBoxes.setActiveCount(1);
  if (!std::isfinite(box.top) || !std::isfinite(box.bottom)) return;
  const SignatureGrid grid = signatureGridOf(components);
  ClippedDrawing clipped(canvas, clipBoxes);
  SignatureElementTarget target{canvas, clipped, layer, box.bottom, grains, layerNumber};
  const double lowestRow =
      components.ha1 == kRowsToLayerBottom ? box.bottom : box.bottom - kRowsBelowLayer;
  for (int row = 0; box.top - kSignatureCellSize * row > lowestRow; ++row) {
    const double y = box.top - kSignatureCellSize * row;
    const auto& cells = grid[static_cast<std::size_t>(gridRowAt(row))];
    for (int column = 0; column < kSignatureColumns; ++column) {
      drawCell(target, cells[static_cast<std::size_t>(column)],
               box.x1 + kSignatureCellSize * column, y);
    }
  }
}

}  // namespace velda
