#pragma once
// A button beside the tab strip that lists every shown tab, so that a tab
// the strip has scrolled out of view is one click away at any window size.
#include <QToolButton>

class QTabWidget;

namespace velda::gui {

class TabListButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TabListButton(QTabWidget* tabs);

  // The entries of the menu as it opens now: the captions of the shown tabs.
  QStringList entries() const;
  // Chooses the shown tab with this caption, as a click on its entry does.
  void choose(const QString& caption);

 private:
  void fillMenu();
  QTabWidget* tabs_;
};

}  // namespace velda::gui
