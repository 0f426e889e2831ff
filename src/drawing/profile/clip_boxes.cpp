/*
 * Keeps 25 clip boxes and the count of those in use. setBox stores a box with its corners ordered,
 * setActiveCount picks how many of the first entries are in use, and activeBoxes hands that prefix
 * to the clipping. reset refills each entry with a box that contains only the far point (10000,
 * 10000).
 */
#include "drawing/profile/clip_boxes.h"

#include <algorithm>

namespace velda {
namespace {

constexpr ClipBox kResetBox{ClipBoxTable::kResetCoordinate, ClipBoxTable::kResetCoordinate,
                            ClipBoxTable::kResetCoordinate, ClipBoxTable::kResetCoordinate};

// Numbers are 1-based: 1..25.
bool inTable(int number) { return number >= 1 && number <= ClipBoxTable::kCapacity; }

}  // namespace

bool containsPoint(const ClipBox& box, double x, double y) {
  return box.xmin <= x && x <= box.xmax && box.ymin <= y && y <= box.ymax;
}

ClipBoxTable::ClipBoxTable() { reset(); }

void ClipBoxTable::reset() { boxes_.fill(kResetBox); }

bool ClipBoxTable::setBox(int number, double x1, double y1, double x2, double y2) {
  if (!inTable(number)) return false;
  // Corners (5, 8) and (2, 3) are stored as xmin 2, ymin 3, xmax 5, ymax 8.
  boxes_[static_cast<std::size_t>(number - 1)] =
      ClipBox{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  return true;
}

bool ClipBoxTable::setActiveCount(int count) {
  if (count < 0 || count > kCapacity) return false;
  activeCount_ = count;
  return true;
}

const ClipBox& ClipBoxTable::box(int number) const {
  // Clamped, so number 0 reads entry 1 and number 30 reads entry 25.
  return boxes_[static_cast<std::size_t>(std::clamp(number, 1, kCapacity) - 1)];
}

std::span<const ClipBox> ClipBoxTable::activeBoxes() const {
  // reset leaves the count alone, so active entries can be reset boxes that contain only the point
  // (10000, 10000).
  return std::span<const ClipBox>(boxes_.data(), static_cast<std::size_t>(activeCount_));
}

}  // namespace velda
