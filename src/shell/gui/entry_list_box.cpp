#include "shell/gui/entry_list_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace velda::gui {

EntryListBox::EntryListBox(bool textList, QWidget* parent) : QListWidget(parent), textList_(textList) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setStyleSheet("QListWidget:focus { background-color: aqua; }");
  setUniformItemSizes(true);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_ && handlers_.highlight) handlers_.highlight(row);
  });
}

void EntryListBox::showEntries(const std::vector<std::string>& entries, int highlighted) {
  showing_ = true;
  if (entries != shown_) {
    shown_ = entries;
    clear();
    QStringList items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& entry : entries) items << QString::fromStdString(entry);
    addItems(items);
    scrollToTop();  // a fresh list starts at its first entry
  }
  if (currentRow() != highlighted) setCurrentRow(highlighted);
  if (highlighted < 0) clearSelection();
  showing_ = false;
}

void EntryListBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      if (handlers_.key) handlers_.key(ListKey::Enter);
      return;
    case Qt::Key_Escape:
      event->accept();
      if (handlers_.key) handlers_.key(ListKey::Escape);
      return;
    case Qt::Key_F2:
      event->accept();
      if (handlers_.key) handlers_.key(ListKey::F2);
      return;
    default:
      // Arrow keys, paging and typing the first letters move the highlight.
      QListWidget::keyPressEvent(event);
  }
}

void EntryListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  if (event->button() == Qt::RightButton && textList_) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && handlers_.click) handlers_.click(index.row());
  }
}

void EntryListBox::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && handlers_.click) handlers_.click(index.row());
}

void EntryListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (!textList_ || event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && handlers_.doubleClick) handlers_.doubleClick(index.row());
}

void EntryListBox::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  if (handlers_.leave) handlers_.leave();
}

}  // namespace velda::gui
