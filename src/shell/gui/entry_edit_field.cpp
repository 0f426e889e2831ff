#include "shell/gui/entry_edit_field.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace velda::gui {

EntryEditField::EntryEditField(QWidget* parent) : QLineEdit(parent) {
  // Pasting or dropping would bypass the key filters of the field.
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setStyleSheet("QLineEdit:focus { background-color: aqua; }");
}

void EntryEditField::showText(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (this->text() != shown) setText(shown);
  setCursorPosition(static_cast<int>(shown.size()));
}

void EntryEditField::keyPressEvent(QKeyEvent* event) {
  event->accept();
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (handlers_.key) handlers_.key(EditKey::Enter);
      return;
    case Qt::Key_Escape:
      if (handlers_.key) handlers_.key(EditKey::Escape);
      return;
    case Qt::Key_F2:
      if (handlers_.key) handlers_.key(EditKey::F2);
      return;
    case Qt::Key_Backspace:
      if (handlers_.type) handlers_.type("\b");
      return;
    default:
      break;
  }
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return;
  const QString text = event->text();
  // Only printable characters are typed; cursor keys and the like are dropped
  // (the engine types at the end of the text).
  if (text.isEmpty() || !text.at(0).isPrint()) return;
  if (handlers_.type) handlers_.type(text.toStdString());
}

void EntryEditField::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty() && handlers_.type)
    handlers_.type(event->commitString().toStdString());
  event->accept();
}

void EntryEditField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A message box or a menu opening over the window is no leaving.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  if (handlers_.leave) handlers_.leave();
}

void EntryEditField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const auto reason = event->reason();
  if ((reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
       reason == Qt::BacktabFocusReason) && handlers_.enter)
    handlers_.enter();
}

// The cursor stays at the end of the text, where the engine types.
void EntryEditField::mousePressEvent(QMouseEvent* event) {
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  event->accept();
}
void EntryEditField::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void EntryEditField::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void EntryEditField::dropEvent(QDropEvent* event) { event->ignore(); }

}  // namespace velda::gui
