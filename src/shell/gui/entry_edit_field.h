#pragma once
// The single edit field below the tabs. It keeps no text of its own: every
// key goes to the entry engine (which filters it) and the window shows the
// engine's text again. Enter and Esc return to the grid; leaving the field
// commits.
#include <QLineEdit>
#include <functional>
#include <string>

#include "entry/entry_engine.h"

namespace velda::gui {

class EntryEditField : public QLineEdit {
  Q_OBJECT
 public:
  explicit EntryEditField(QWidget* parent = nullptr);

  struct Handlers {
    std::function<void(const std::string& keys)> type;  // "\b" is backspace
    std::function<void(EditKey)> key;
    std::function<void()> leave;  // the focus went elsewhere
    std::function<void()> enter;  // the user put the focus here (click, Tab)
  };
  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // Shows the engine's text with the cursor at its end.
  void showText(const std::string& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  Handlers handlers_;
};

}  // namespace velda::gui
