/*
 * Turns a backfill span into fill rectangles and pieces of its top boundary line for the annulus
 * around the pipe strings. An Annulus takes the bore half-widths at the span's top and bottom from
 * the casing sections, then picks one of three layouts: no strings, a top at or below the shaft
 * depth, or a top inside the shaft. Depths become sheet y only inside box().
 */
#include "drawing/installation/backfill_regions.h"

#include <algorithm>

namespace velda {
namespace {

// Used only when no casing section is given; divided by 50 it gives a half-width of 6.0.
constexpr double kDefaultDiameter = 300.0;

struct Part {
  double top = 0.0;
  double bottom = 0.0;
  double halfWidth = 0.0;
};

class Annulus {
 public:
  Annulus(const BackfillSpan& span, const AnnulusGeometry& geometry, const DrawingState& state)
      : span_(span), g_(geometry), state_(state), axis_(state.xOffset + kBoreholeAxis) {
    topHalfWidth_ = diameterAt(span.top, false) / 50.0;
    // The bottom is looked up with belowTop, so a span ending exactly on a casing boundary keeps
    // the upper diameter: with casings 0–10 and 10–20 and a bottom of 10, only the first holds the
    // depth.
    bottomHalfWidth_ = diameterAt(span.bottom, true) / 50.0;
  }

  BackfillRegions regions() {
    BackfillRegions result;
    const double t = span_.top;
    const double wt = topHalfWidth_;
    const double ts = g_.shaft.depth;
    // Without strings the whole bore width is filled; otherwise the comparison with the shaft
    // depth chooses between the layout beside the pipes and the one inside the shaft.
    if (g_.list.count() == 0) {
      result.topLine.push_back({axis_ - wt, axis_ + wt});
      for (const Part& part : parts())
        box(result, axis_ - part.halfWidth, part.top, axis_ + part.halfWidth, part.bottom);
    } else if (t >= ts) {
      topLineBesidePipes(result);
      for (const Part& part : parts()) partBesidePipes(result, part);
    } else {
      result.topLine.push_back({axis_ - wt, g_.shaft.extent.left});
      result.topLine.push_back({axis_ + wt, g_.shaft.extent.right});
      insideShaft(result);
    }
    return result;
  }

 private:
  double y(double depth) const { return depthToY(depth, state_.scaleDenominator); }

  // The last casing section holding the depth (at its top only when
  // `belowTop` is false); the deepest one for depths below all of them.
  double diameterAt(double depth, bool belowTop) const {
    // The starting value covers depths outside every section; a later matching section in list
    // order overrides an earlier one.
    double diameter = g_.casing.empty() ? kDefaultDiameter : g_.casing.back().diameter;
    for (const CasingSection& k : g_.casing) {
      const bool inside =
          (belowTop ? k.depthFrom < depth : k.depthFrom <= depth) && depth <= k.depthTo;
      if (inside) diameter = k.diameter;
    }
    return diameter;
  }

  // The strings whose pipe bottom lies below the depth, left to right.
  std::vector<const InstallationEntry*> reaching(double depth) const {
    std::vector<const InstallationEntry*> found;
    for (int j = 0; j < g_.list.count(); ++j)
      if (g_.list.leftToRight(j).pipeBottom > depth) found.push_back(&g_.list.leftToRight(j));
    return found;
  }

  bool sleeveBelowTop(const InstallationEntry& e) const { return e.sleeveDepth > span_.top; }
  double leftOf(const InstallationEntry& e, bool sleeve) const {
    return sleeve && sleeveBelowTop(e) ? e.centreX - e.closureDiameter / 50.0 : e.leftEdge();
  }
  double rightOf(const InstallationEntry& e, bool sleeve) const {
    return sleeve && sleeveBelowTop(e) ? e.centreX + e.closureDiameter / 50.0 : e.rightEdge();
  }

  void box(BackfillRegions& result, double x1, double top, double x2, double bottom) const {
    // min and max order each box's corners, whatever order the caller passes the edges or depths
    // in.
    result.regions.push_back({std::min(x1, x2), std::min(y(top), y(bottom)), std::max(x1, x2),
                              std::max(y(top), y(bottom))});
  }

  // The whole section with the top width, or each casing section's share.
  std::vector<Part> parts() const {
    // Equal widths give one box for the whole span; otherwise each overlapping casing section
    // gives a part clipped to the span, e.g. casing 5–12 on a span 8–20 gives 8–12.
    if (topHalfWidth_ == bottomHalfWidth_) return {{span_.top, span_.bottom, topHalfWidth_}};
    std::vector<Part> shares;
    for (const CasingSection& k : g_.casing) {
      if (k.depthFrom < span_.bottom && k.depthTo > span_.top)
        shares.push_back(
            {std::max(k.depthFrom, span_.top), std::min(k.depthTo, span_.bottom), k.halfWidth()});
    }
    if (shares.empty()) shares.push_back({span_.top, span_.bottom, topHalfWidth_});
    return shares;
  }

  void topLineBesidePipes(BackfillRegions& result) const {
    const double t = span_.top;
    const double wt = topHalfWidth_;
    const auto strings = reaching(t);
    if (strings.empty()) {
      result.topLine.push_back({axis_ - wt, axis_ + wt});
      return;
    }
    result.topLine.push_back({axis_ - wt, leftOf(*strings.front(), true)});
    result.topLine.push_back({rightOf(*strings.back(), true), axis_ + wt});
    // All neighbouring strings are checked here, not only those reaching the top: a gap gets a
    // line only when a sleeve lies below the top or the left string's pipe ends below it.
    for (int j = 0; j + 1 < g_.list.count(); ++j) {
      const InstallationEntry& left = g_.list.leftToRight(j);
      const InstallationEntry& right = g_.list.leftToRight(j + 1);
      if (sleeveBelowTop(left) || sleeveBelowTop(right) || t < left.pipeBottom)
        result.topLine.push_back({rightOf(left, true), leftOf(right, true)});
    }
  }

  // Regions under strings that end inside [top, bottom].
  void underPipeEnds(BackfillRegions& result, double top, double bottom) const {
    // Strict comparisons: a pipe ending exactly at the top or bottom adds no region.
    for (const InstallationEntry& e : g_.list.entries)
      if (top < e.pipeBottom && e.pipeBottom < bottom)
        box(result, e.leftEdge(), e.pipeBottom, e.rightEdge(), bottom);
  }

  void partBesidePipes(BackfillRegions& result, const Part& part) const {
    const auto strings = reaching(part.top);
    const double w = part.halfWidth;
    if (strings.empty()) {
      box(result, axis_ - w, part.top, axis_ + w, part.bottom);
      return;
    }
    // Sleeves are cut out only where the section keeps one width.
    const bool sleeves = topHalfWidth_ == bottomHalfWidth_;
    box(result, axis_ - w, part.top, leftOf(*strings.front(), sleeves), part.bottom);
    box(result, rightOf(*strings.back(), sleeves), part.top, axis_ + w, part.bottom);
    for (std::size_t j = 0; j + 1 < strings.size(); ++j) {
      // Between two strings the sleeve outline bounds the gap only when both have a sleeve below
      // the top.
      const bool both = sleeves && sleeveBelowTop(*strings[j]) && sleeveBelowTop(*strings[j + 1]);
      box(result, rightOf(*strings[j], both), part.top, leftOf(*strings[j + 1], both), part.bottom);
    }
    underPipeEnds(result, part.top, part.bottom);
  }

  void insideShaft(BackfillRegions& result) const {
    const double t = span_.top;
    const double b = span_.bottom;
    const double ts = g_.shaft.depth;
    const double wt = topHalfWidth_;
    // The ring between shaft wall and bore ends at the shaft depth or the span's bottom, whichever
    // is shallower; below the shaft the bore is filled as beside the pipes, but bounded by pipe
    // edges only.
    const double end = b < ts ? b : ts;
    box(result, g_.shaft.extent.left, t, axis_ - wt, end);
    box(result, axis_ + wt, t, g_.shaft.extent.right, end);
    if (b < ts) return;
    const auto strings = reaching(t);
    for (const Part& part : parts()) {
      const double bottom = part.bottom;
      if (strings.empty()) {
        box(result, axis_ - part.halfWidth, ts, axis_ + part.halfWidth, bottom);
        continue;
      }
      box(result, axis_ - part.halfWidth, ts, strings.front()->leftEdge(), bottom);
      box(result, strings.back()->rightEdge(), ts, axis_ + part.halfWidth, bottom);
    }
    // Each gap between strings is one box from the shaft depth to the span's bottom, not split by
    // casing part.
    for (std::size_t j = 0; j + 1 < strings.size(); ++j)
      box(result, strings[j]->rightEdge(), ts, strings[j + 1]->leftEdge(), b);
    underPipeEnds(result, ts, b);
  }

  // References, not copies: an Annulus must not outlive the span and geometry it was built from,
  // as in backfillRegionsOf, which uses it only within one call.
  const BackfillSpan& span_;
  const AnnulusGeometry& g_;
  const DrawingState& state_;
  double axis_;
  double topHalfWidth_ = 0.0;
  double bottomHalfWidth_ = 0.0;
};

}  // namespace

BackfillRegions backfillRegionsOf(const BackfillSpan& span, const AnnulusGeometry& geometry,
                                  const DrawingState& state) {
  return Annulus(span, geometry, state).regions();
}

}  // namespace velda
