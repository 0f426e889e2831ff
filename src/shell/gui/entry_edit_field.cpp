/*
 * Makes the line edit a view of the entry engine. Each user edit goes through the edit handler,
 * which returns the filtered text and cursor that the field then shows, and the field flashes
 * briefly when the engine refused the change. Enter, Esc and F2 are taken away from the line edit
 * and reported as keys. Focus changes are reported as leaving or entering, with some focus reasons
 * ignored. A sibling label holds the remaining-characters sign and is placed again on every move
 * and resize.
 */
#include "shell/gui/entry_edit_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace velda::gui {
namespace {
constexpr const char* kNormalStyle = "QLineEdit:focus { background-color: aqua; }";
constexpr const char* kFlashStyle = "QLineEdit { background-color: #ffb0a0; }";
constexpr int kFlashMilliseconds = 250;
constexpr int kCountSignWidth = 60;
}  // namespace

EntryEditField::EntryEditField(QWidget* parent)
    : QLineEdit(parent), countSign_(new QLabel(parent)) {
  setStyleSheet(kNormalStyle);
  countSign_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  countSign_->setToolTip("noch freie Zeichen / Feldlänge");
  countSign_->hide();
  // Typing, deleting, pasting, cutting, dropping and undoing all end here.
  connect(this, &QLineEdit::textEdited, this, &EntryEditField::takeEdit);
}

void EntryEditField::takeEdit(const QString& edited) {
  if (!handlers_.edit) return;
  const FilteredEdit result = handlers_.edit(edited.toStdString());
  const QString shown = QString::fromStdString(result.text);
  // setText does not emit textEdited, so showing the engine's text never loops back into takeEdit.
  // Skipping an equal text leaves the line edit's undo state and selection alone.
  if (text() != shown) setText(shown);
  setCursorPosition(result.cursor);
  if (result.refused) flash();
}

void EntryEditField::showText(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // With an unchanged text the cursor stays where the user left it.
  if (this->text() == shown) return;
  setText(shown);
  setCursorPosition(static_cast<int>(shown.size()));
}

void EntryEditField::showCountSign(const std::string& sign) {
  countSign_->setText(QString::fromStdString(sign));
  // The sign stays hidden while the field itself is hidden, even when a sign is given.
  countSign_->setVisible(!sign.empty() && isVisible());
  placeCountSign();
}

void EntryEditField::flash() {
  flashing_ = true;
  setStyleSheet(kFlashStyle);
  // Each refusal starts its own timer, so during a quick series of refusals the first timer to
  // fire restores the normal style.
  QTimer::singleShot(kFlashMilliseconds, this, [this] {
    flashing_ = false;
    setStyleSheet(kNormalStyle);
  });
}

void EntryEditField::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      if (handlers_.key) handlers_.key(EditKey::Enter);
      return;
    case Qt::Key_Escape:
      event->accept();
      if (handlers_.key) handlers_.key(EditKey::Escape);
      return;
    case Qt::Key_F2:
      event->accept();
      if (handlers_.key) handlers_.key(EditKey::F2);
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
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
  // Only focus the user gave counts as entering. Focus set from code with Qt::OtherFocusReason is
  // not reported.
  if ((reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
       reason == Qt::BacktabFocusReason) && handlers_.enter)
    handlers_.enter();
}

// The sign sits at the right end inside the field's row.
void EntryEditField::placeCountSign() {
  // Example: a field at x=170 and 500 wide gets a sign box starting at x=610, 56 wide and 16 high,
  // its top 18 px above the field's top.
  countSign_->setGeometry(x() + width() - kCountSignWidth, y() - 18, kCountSignWidth - 4, 16);
}

void EntryEditField::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  placeCountSign();
}

void EntryEditField::moveEvent(QMoveEvent* event) {
  QLineEdit::moveEvent(event);
  placeCountSign();
}

}  // namespace velda::gui
