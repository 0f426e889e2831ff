/*
 * Remembers where the handle was grabbed and, while the left button moves, reports the handle's
 * new left edge in parent coordinates.
 */
#include "shell/gui/strip_handle.h"

#include <QMouseEvent>

namespace velda::gui {

StripHandle::StripHandle(std::function<void(int x)> dragged, QWidget* parent)
    : QWidget(parent), dragged_(std::move(dragged)) {
  setCursor(Qt::SplitHCursor);
  setToolTip("Breite der Liste ziehen");
}

void StripHandle::mousePressEvent(QMouseEvent* event) {
  grabOffset_ = event->position().toPoint().x();
  event->accept();
}

void StripHandle::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  event->accept();
  // Grabbed 3 px in, a cursor at parent x 200 reports 197.
  const int x = mapToParent(event->position().toPoint()).x() - grabOffset_;
  if (dragged_) dragged_(x);
}

}  // namespace velda::gui
