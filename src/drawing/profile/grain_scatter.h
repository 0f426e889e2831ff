#pragma once
// The small offsets that keep the grains of sand and gravel signatures from
// lining up: each grain moves by up to a quarter millimetre from its cell
// centre, and never by the same step as either of the two grains drawn
// before it. The offsets follow from the grain's place and its layer, so the
// same drawing comes out the same every time.
#include <array>

namespace velda {

struct GrainOffset {
  double dx = 0.0;
  double dy = 0.0;
};

class GrainScatter {
 public:
  // The offset of the grain in the cell at (x, y) of layer `layerNumber`:
  // dx = (e - 250) / 1000 and dy = (f - 250) / 1000 with e and f in 0..499.
  GrainOffset next(int layerNumber, double x, double y);

 private:
  // The last two values of e and f; -1 before there were any.
  std::array<int, 2> lastE_{-1, -1};
  std::array<int, 2> lastF_{-1, -1};
};

}  // namespace velda
