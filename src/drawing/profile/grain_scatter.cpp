#include "drawing/profile/grain_scatter.h"

#include <cmath>
#include <cstdint>

namespace velda {
namespace {

constexpr int kSteps = 500;
constexpr double kCentreStep = 250.0;

// A small generator whose sequence depends only on its seed (splitmix64),
// the same on every platform and standard library.
class PlaceGenerator {
 public:
  explicit PlaceGenerator(std::uint64_t seed) : state_(seed) {}
  int nextStep() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<int>(z % kSteps);
  }

 private:
  std::uint64_t state_;
};

// Far beyond any sheet; keeps the conversion below defined.
constexpr double kLargestPlace = 1e9;

// Positions to the micrometre, so a coordinate's last binary digits do not matter.
std::uint64_t micrometres(double millimetres) {
  const double clamped = std::fmax(-kLargestPlace, std::fmin(kLargestPlace, millimetres));
  return static_cast<std::uint64_t>(std::llround(clamped * 1000.0));
}

std::uint64_t seedOf(int layerNumber, double x, double y) {
  std::uint64_t seed = static_cast<std::uint64_t>(layerNumber);
  seed = seed * 0x100000001B3ULL ^ micrometres(x);
  seed = seed * 0x100000001B3ULL ^ micrometres(y);
  return seed;
}

// A step other than the last two, which then become the step and the one before it.
int stepAvoiding(PlaceGenerator& generator, std::array<int, 2>& last) {
  int step = generator.nextStep();
  while (step == last[0] || step == last[1]) step = generator.nextStep();
  last = {last[1], step};
  return step;
}

}  // namespace

GrainOffset GrainScatter::next(int layerNumber, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) x = y = 0.0;
  PlaceGenerator generator(seedOf(layerNumber, x, y));
  const int e = stepAvoiding(generator, lastE_);
  const int f = stepAvoiding(generator, lastF_);
  return {(e - kCentreStep) / 1000.0, (f - kCentreStep) / 1000.0};
}

}  // namespace velda
