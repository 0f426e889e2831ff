#pragma once
// The table of clip boxes that repeating figures (soil signatures, symbol
// columns, backfill hatches) are cut to: up to 25 rectangles, of which the
// first `activeCount` are in use. A drawing routine sets the boxes it needs,
// then draws its figures through the clipped drawing (clipped_drawing.h).
#include <array>
#include <span>

namespace velda {

struct ClipBox {
  double xmin = 0.0;
  double ymin = 0.0;
  double xmax = 0.0;
  double ymax = 0.0;
  friend bool operator==(const ClipBox&, const ClipBox&) = default;
};

// A point lies in a box when it is inside or on its edge.
bool containsPoint(const ClipBox& box, double x, double y);

class ClipBoxTable {
 public:
  static constexpr int kCapacity = 25;
  // Every coordinate of an unset entry: far outside any sheet, so an entry
  // left over from an earlier figure never lets anything through.
  static constexpr double kResetCoordinate = 10000.0;

  ClipBoxTable();

  // Every entry back to the reset value; the active count stays as it is.
  void reset();

  // Entry `number` (1..25) from two opposite corners in any order. False,
  // and nothing changed, for a number outside the table.
  bool setBox(int number, double x1, double y1, double x2, double y2);

  // Entries 1..count are used from now on (0..25). False, and nothing
  // changed, for a count outside the table.
  bool setActiveCount(int count);
  int activeCount() const { return activeCount_; }

  // Entry `number` (1..25); a number outside the table reads the nearest entry.
  const ClipBox& box(int number) const;

  // Entries 1..activeCount.
  std::span<const ClipBox> activeBoxes() const;

 private:
  std::array<ClipBox, kCapacity> boxes_;
  int activeCount_ = 0;
};

}  // namespace velda
