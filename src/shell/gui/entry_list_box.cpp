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
    markCutEntries();
  }
  highlighted_ = highlighted;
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
    case Qt::Key_Up:
    case Qt::Key_Down:
      // With nothing highlighted the engine takes the first step, so that
      // the first Down highlights the first entry; later steps are the list's.
      if (highlighted_ < 0) {
        event->accept();
        if (handlers_.step) handlers_.step(event->key() == Qt::Key_Down ? 1 : -1);
        return;
      }
      moveByList(event);
      return;
    default:
      // Paging and typing the first letters move the highlight.
      moveByList(event);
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

// The list moves its current entry; one the engine has not seen yet (the
// list made the first entry current when it got the focus) is reported.
void EntryListBox::moveByList(QKeyEvent* event) {
  QListWidget::keyPressEvent(event);
  if (currentRow() != highlighted_ && handlers_.highlight) handlers_.highlight(currentRow());
}

// Getting the focus makes the first entry the view's current one; that is no
// choice of the user's, so it is not reported as a highlight.
void EntryListBox::focusInEvent(QFocusEvent* event) {
  showing_ = true;
  QListWidget::focusInEvent(event);
  showing_ = false;
}

void EntryListBox::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  markCutEntries();
}

void EntryListBox::markCutEntries() {
  const QFontMetrics metrics(font());
  const int room = viewport()->width() - 4;
  for (int row = 0; row < count(); ++row) {
    QListWidgetItem* entry = item(row);
    const bool cut = metrics.horizontalAdvance(entry->text()) > room;
    entry->setToolTip(cut ? entry->text() : QString());
  }
}

void EntryListBox::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  if (handlers_.leave) handlers_.leave();
}

}  // namespace velda::gui
