#pragma once
// The small offsets that keep the grains of a backfill signature from lining
// up. They come from a generator seeded with the figure's place and
// signature, so the same data give the same drawing on every run.
#include <cstdint>
#include <string_view>

namespace velda {

class BackfillScatter {
 public:
  // `steps` offsets from -steps/2 to steps/2 - 1 thousandths of a millimetre:
  // 500 for the grains (up to 0.25 mm), 300 for the gravel strokes (0.15 mm).
  BackfillScatter(std::string_view code, double left, double top, int steps);

  // The next offset for x and for y; neither repeats its own previous value.
  double nextX() { return next(lastX_); }
  double nextY() { return next(lastY_); }

 private:
  double next(int& last);
  int draw();

  std::uint32_t state_;
  int steps_;
  int lastX_ = -1;
  int lastY_ = -1;
};

}  // namespace velda
