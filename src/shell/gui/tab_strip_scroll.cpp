/*
 * Finds the tab bar's scroll arrows by their object names and works out the part of the bar where
 * tabs can be seen. It then clicks those arrows, one tab per click, until a chosen tab lies wholly
 * in that part. The arrows are looked up on every call, since a style may have none or show them
 * only while the strip overflows.
 */
#include "shell/gui/tab_strip_scroll.h"

#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace velda::gui {

QToolButton* scrollArrow(const QTabBar& bar, bool right) {
  return bar.findChild<QToolButton*>(right ? "ScrollRightButton" : "ScrollLeftButton",
                                     Qt::FindDirectChildrenOnly);
}

QRect tabsInView(const QTabBar& bar) {
  QRect area = bar.rect();
  for (bool right : {false, true}) {
    const QToolButton* arrow = scrollArrow(bar, right);
    // Each visible arrow cuts the area at its left edge, so the leftmost visible arrow bounds the
    // area.
    if (arrow && arrow->isVisible()) area.setRight(std::min(area.right(), arrow->x() - 1));
  }
  return area;
}

bool tabInView(const QTabBar& bar, int index) {
  if (index < 0 || index >= bar.count() || !bar.isTabVisible(index)) return false;
  return tabsInView(bar).contains(bar.tabRect(index));
}

void scrollTabIntoView(QTabBar& bar, int index) {
  if (index < 0 || index >= bar.count() || !bar.isTabVisible(index)) return;
  // Every click moves the strip by one tab; the count bounds the loop.
  for (int step = 0; step < bar.count() && !tabInView(bar, index); ++step) {
    // A tab past the right end is reached with the right arrow, any other tab with the left arrow.
    const bool right = bar.tabRect(index).right() > tabsInView(bar).right();
    QToolButton* arrow = scrollArrow(bar, right);
    // Stops when the needed arrow is missing, hidden or disabled, as at the end of the strip.
    if (!arrow || !arrow->isVisible() || !arrow->isEnabled()) return;
    arrow->click();
  }
}

}  // namespace velda::gui
