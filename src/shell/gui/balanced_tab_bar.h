#pragma once
// A tab strip that shortens only the longest captions when the tabs do not
// fit: every caption gets the same room at most, as wide as the strip allows,
// so "Projekt" stays "Projekt" while "Boden/Wasserproben Aufschluss" gives
// up its end. Qt's own shortening would cut every tab down alike.
#include <QTabBar>
#include <QTabWidget>
#include <vector>

namespace velda::gui {

// The widest room a caption may take so that the tabs, each needing
// `overheads[i]` beside its caption of `textWidths[i]`, fit `available`;
// below `smallest` only when even that does not fit (then 0 at the least).
// Without need to shorten, the widest caption.
int captionRoom(const std::vector<int>& textWidths, const std::vector<int>& overheads,
                int available, int smallest);

class BalancedTabBar : public QTabBar {
 public:
  explicit BalancedTabBar(QWidget* parent = nullptr);

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;

 private:
  int availableWidth() const;
};

// A tab widget with that strip.
class BalancedTabWidget : public QTabWidget {
 public:
  explicit BalancedTabWidget(QWidget* parent = nullptr);
};

}  // namespace velda::gui
