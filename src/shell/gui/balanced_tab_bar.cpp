/*
 * captionRoom finds one common width limit for all captions by binary search. On every size hint,
 * BalancedTabBar passes it the text widths and overheads of the visible tabs. Only a tab whose
 * caption is wider than that limit is narrowed, by the excess. The minimum hint equals the hint,
 * so tabs do not shrink further.
 */
#include "shell/gui/balanced_tab_bar.h"

#include <algorithm>
#include <numeric>

namespace velda::gui {

int captionRoom(const std::vector<int>& textWidths, const std::vector<int>& overheads,
                int available, int smallest) {
  const int widest = textWidths.empty() ? 0 : *std::max_element(textWidths.begin(), textWidths.end());
  const auto needed = [&](int room) {
    int sum = 0;
    for (std::size_t i = 0; i < textWidths.size(); ++i)
      sum += overheads[i] + std::min(textWidths[i], room);
    return sum;
  };
  if (needed(widest) <= available) return widest;
  // The largest room that fits, found by halving; below a stub of a few
  // letters only when even stubs do not fit.
  int low = needed(smallest) <= available ? smallest : 0;
  int high = low == 0 ? smallest : widest;
  while (low < high) {
    // Rounding the midpoint up lets low = middle always move forward; rounding down would loop
    // forever once high is low + 1.
    const int middle = low + (high - low + 1) / 2;
    if (needed(middle) <= available)
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

BalancedTabBar::BalancedTabBar(QWidget* parent) : QTabBar(parent) {
  // The strip has no scroll buttons, so the tabs must fit its width; narrowed captions lose their
  // end.
  setElideMode(Qt::ElideRight);
  setUsesScrollButtons(false);
}

int BalancedTabBar::availableWidth() const {
  const auto* tabWidget = qobject_cast<const QTabWidget*>(parentWidget());
  // Without a tab widget as parent, the bar's own width is the room.
  if (tabWidget == nullptr) return width();
  int room = tabWidget->width();
  if (const QWidget* corner = tabWidget->cornerWidget(Qt::TopRightCorner);
      corner != nullptr && corner->isVisible())
    room -= corner->sizeHint().width();
  // A little slack for the frame the style draws around the strip.
  return room - 4;
}

QSize BalancedTabBar::tabSizeHint(int index) const {
  QSize hint = QTabBar::tabSizeHint(index);
  std::vector<int> texts;
  std::vector<int> overheads;
  int ownText = 0;
  for (int i = 0; i < count(); ++i) {
    if (!isTabVisible(i)) continue;
    const int text = fontMetrics().horizontalAdvance(tabText(i));
    const int full = i == index ? hint.width() : QTabBar::tabSizeHint(i).width();
    texts.push_back(text);
    overheads.push_back(full - text);
    if (i == index) ownText = text;
  }
  const int smallest = fontMetrics().horizontalAdvance(QStringLiteral("Abc…"));
  const int room = captionRoom(texts, overheads, availableWidth(), smallest);
  // Example: a caption of 200 with room 110 makes this tab's hint 90 pixels narrower; captions
  // within the room keep their full hint.
  if (ownText > room) hint.setWidth(hint.width() - (ownText - room));
  return hint;
}

// The minimum is the balanced width itself, so the tabs are not squeezed below it.
QSize BalancedTabBar::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

BalancedTabWidget::BalancedTabWidget(QWidget* parent) : QTabWidget(parent) {
  setTabBar(new BalancedTabBar(this));
}

}  // namespace velda::gui
