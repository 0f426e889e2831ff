#pragma once
// One of the two lists of the right strip (text list or code list). The
// entries are the engine's; highlighting, clicks and keys go to the engine.
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

#include "entry/entry_engine.h"

namespace velda::gui {

class EntryListBox : public QListWidget {
  Q_OBJECT
 public:
  // The text list also commits on a right click and on a double click.
  EntryListBox(bool textList, QWidget* parent = nullptr);

  struct Handlers {
    std::function<void(int index)> highlight;
    std::function<void(int index)> click;        // left released or right pressed
    std::function<void(int index)> doubleClick;  // text list only
    std::function<void(ListKey)> key;
    std::function<void(int step)> step;  // Up -1, Down +1
    std::function<void()> leave;
  };
  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // Shows the entries (rebuilt only when they changed) and the highlighted
  // one; an entry wider than the list shows its full text as tool tip.
  void showEntries(const std::vector<std::string>& entries, int highlighted);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool textList_;
  Handlers handlers_;
  std::vector<std::string> shown_;
  bool showing_ = false;
  int highlighted_ = -1;  // the engine's highlighted entry, as last shown

  void markCutEntries();
  void moveByList(QKeyEvent* event);
};

}  // namespace velda::gui
