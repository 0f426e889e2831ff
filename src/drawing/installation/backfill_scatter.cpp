#include "drawing/installation/backfill_scatter.h"

#include <cmath>

namespace velda {
namespace {

// Positions to the micrometre, bounded, so the seed never depends on a
// coordinate's last binary digits and its conversion stays defined.
std::uint32_t micrometres(double millimetres) {
  if (!std::isfinite(millimetres)) return 0;
  const double bounded = std::fmax(-1e6, std::fmin(1e6, millimetres));
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::llround(bounded * 1000.0)));
}

// FNV-1a over the code and the two coordinates.
std::uint32_t seedOf(std::string_view code, double left, double top) {
  std::uint32_t hash = 2166136261u;
  const auto mix = [&](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      hash ^= (value >> (8 * i)) & 0xFFu;
      hash *= 16777619u;
    }
  };
  for (const char c : code) mix(static_cast<unsigned char>(c));
  mix(micrometres(left));
  mix(micrometres(top));
  return hash == 0 ? 1u : hash;
}

}  // namespace

BackfillScatter::BackfillScatter(std::string_view code, double left, double top, int steps)
    : state_(seedOf(code, left, top)), steps_(steps < 2 ? 2 : steps) {}

// xorshift32: small, fast and the same on every platform.
int BackfillScatter::draw() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<int>(state_ % static_cast<std::uint32_t>(steps_));
}

double BackfillScatter::next(int& last) {
  int value = draw();
  while (value == last) value = draw();
  last = value;
  return (value - steps_ / 2) / 1000.0;
}

}  // namespace velda
