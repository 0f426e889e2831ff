#pragma once
// The vertex buffer the drawing routines fill before they call a polyline or
// solid primitive: a count and the points numbered from 1. It keeps its
// content after a primitive has read it, so a routine can change a single
// point and draw again.
#include <cstddef>
#include <vector>

namespace velda {

struct DrawingPoint {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const DrawingPoint&, const DrawingPoint&) = default;
};

class VertexBuffer {
 public:
  // The number of points the next polyline runs through.
  void setCount(std::size_t count);
  std::size_t count() const { return count_; }

  // Point `number` (1-based); the buffer grows as needed, so a long polygon
  // never writes past its end. Number 0 does not exist and is ignored.
  void set(std::size_t number, double x, double y);

  // Point `number` (1-based); a point never set reads as (0, 0).
  DrawingPoint at(std::size_t number) const;

  // Points 1..count in order.
  std::vector<DrawingPoint> points() const;

 private:
  std::size_t count_ = 0;
  std::vector<DrawingPoint> points_;
};

}  // namespace velda
