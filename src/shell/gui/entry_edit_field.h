#pragma once
// The single edit field below the tabs. It edits like any text field
// (cursor keys, selection, Ctrl+A/C/X/V, clicking into the text); every
// change of its text goes to the entry engine, which filters it, and the
// field shows the engine's text again. Enter and Esc return to the grid;
// leaving the field commits. A refused key or paste makes the field flash.
#include <QLineEdit>
#include <functional>
#include <string>

#include "entry/entry_engine.h"

class QLabel;

namespace velda::gui {

class EntryEditField : public QLineEdit {
  Q_OBJECT
 public:
  explicit EntryEditField(QWidget* parent = nullptr);

  struct Handlers {
    // The text after an edit; returns the engine's text and cursor.
    std::function<FilteredEdit(const std::string& edited)> edit;
    std::function<void(EditKey)> key;
    std::function<void()> leave;  // the focus went elsewhere
    std::function<void()> enter;  // the user put the focus here (click, Tab)
  };
  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // Shows the engine's text; a new text puts the cursor at its end.
  void showText(const std::string& text);
  // The remaining-characters sign beside the field ("12/16"), or none.
  void showCountSign(const std::string& sign);
  QLabel* countSign() const { return countSign_; }
  // True while the field flashes for a refused key.
  bool flashing() const { return flashing_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void takeEdit(const QString& edited);
  void flash();
  void placeCountSign();

  Handlers handlers_;
  QLabel* countSign_;
  bool flashing_ = false;
};

}  // namespace velda::gui
