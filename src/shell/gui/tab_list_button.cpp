/*
 * Keeps a drop-down menu of the tab widget's shown tabs beside the strip. The menu is rebuilt from
 * the tab widget each time it is about to open, so it reflects the captions and the current tab of
 * that moment. entries and choose go by the same shown tabs and captions, so code can read and
 * pick what the menu offers without opening it.
 */
#include "shell/gui/tab_list_button.h"

#include <QMenu>
#include <QTabWidget>

namespace velda::gui {

TabListButton::TabListButton(QTabWidget* tabs) : QToolButton(tabs), tabs_(tabs) {
  setText(QString::fromUtf8("\u2630"));
  setToolTip("alle Reiter");
  setAutoRaise(true);
  setPopupMode(QToolButton::InstantPopup);
  setFocusPolicy(Qt::NoFocus);
  auto* menu = new QMenu(this);
  setMenu(menu);
  // Rebuilding on aboutToShow keeps tabs that were added, hidden or renamed after construction in
  // step with the menu.
  connect(menu, &QMenu::aboutToShow, this, &TabListButton::fillMenu);
}

QStringList TabListButton::entries() const {
  QStringList captions;
  for (int index = 0; index < tabs_->count(); ++index)
    if (tabs_->isTabVisible(index)) captions << tabs_->tabText(index);
  return captions;
}

void TabListButton::choose(const QString& caption) {
  // When two shown tabs share a caption, the first of them is chosen.
  for (int index = 0; index < tabs_->count(); ++index)
    if (tabs_->isTabVisible(index) && tabs_->tabText(index) == caption) {
      tabs_->setCurrentIndex(index);
      return;
    }
}

void TabListButton::fillMenu() {
  // Clearing first drops the actions of the last opening, so no entry is listed twice.
  menu()->clear();
  for (int index = 0; index < tabs_->count(); ++index) {
    if (!tabs_->isTabVisible(index)) continue;
    QAction* entry = menu()->addAction(tabs_->tabText(index));
    entry->setCheckable(true);
    entry->setChecked(index == tabs_->currentIndex());
    // The index is captured when the menu is built, which matches the tabs because the menu is
    // rebuilt before each opening.
    connect(entry, &QAction::triggered, this, [this, index] { tabs_->setCurrentIndex(index); });
  }
}

}  // namespace velda::gui
