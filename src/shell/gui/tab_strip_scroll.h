#pragma once
// Scrolling the tab strip: with seventeen captions the strip is wider than
// the window, and the tab the user needs (the current one, or the drawing
// tab that has just appeared) must be in view, not behind the scroll arrows.
class QTabBar;
class QToolButton;
class QRect;

namespace velda::gui {

// The part of the strip where tabs can be seen (left of the scroll arrows).
QRect tabsInView(const QTabBar& bar);
// True when the whole tab is in that part.
bool tabInView(const QTabBar& bar, int index);
// Scrolls the strip by its arrows until the tab is in view.
void scrollTabIntoView(QTabBar& bar, int index);
// The strip's scroll arrows (nullptr where the style has none).
QToolButton* scrollArrow(const QTabBar& bar, bool right);

}  // namespace velda::gui
