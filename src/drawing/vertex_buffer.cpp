/*
 * Points live in a vector that only grows: setCount and set enlarge it, so points() can copy the
 * first count entries and never read past its end.
 */
#include "drawing/vertex_buffer.h"

namespace velda {

void VertexBuffer::setCount(std::size_t count) {
  count_ = count;
  // A smaller count keeps the points beyond it, so a later larger count finds them again.
  if (points_.size() < count) points_.resize(count);
}

void VertexBuffer::set(std::size_t number, double x, double y) {
  if (number == 0) return;
  if (points_.size() < number) points_.resize(number);
  points_[number - 1] = {x, y};
}

DrawingPoint VertexBuffer::at(std::size_t number) const {
  if (number == 0 || number > points_.size()) return {};
  return points_[number - 1];
}

std::vector<DrawingPoint> VertexBuffer::points() const {
  return {points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(count_)};
}

}  // namespace velda
