#include "shell/gui/page_grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace velda::gui {
namespace {
constexpr int kMarkerWidth = 20;
constexpr int kLabelWidth = 200;
constexpr int kGroundwaterLabelWidth = 300;  // the groundwater labels are long
constexpr int kCodeWidth = 50;

// The keys the grid knows; every other key is dropped.
bool gridKeyOf(int key, GridKey& out) {
  switch (key) {
    case Qt::Key_Left: out = GridKey::Left; return true;
    case Qt::Key_Right: out = GridKey::Right; return true;
    case Qt::Key_Up: out = GridKey::Up; return true;
    case Qt::Key_Down: out = GridKey::Down; return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: out = GridKey::Enter; return true;
    case Qt::Key_F2: out = GridKey::F2; return true;
    default: return false;
  }
}
}  // namespace

PageGridView::PageGridView(Page page, const PageGrid& grid, QWidget* parent)
    : QTableView(parent), page_(page), grid_(grid), model_(new PageGridModel(grid, this)) {
  setModel(model_);
  // Row 0 holds the column titles; the header shows them and stays in view.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Long labels: the user may widen the label column by its header edge.
  horizontalHeader()->setSectionResizeMode(static_cast<int>(Col::Label), QHeaderView::Interactive);
  labelWidth_ = page == Page::Groundwater ? kGroundwaterLabelWidth : kLabelWidth;
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int, int width) {
            if (column == static_cast<int>(Col::Label) && !laying_) labelWidth_ = width;
          });
  horizontalHeader()->setHighlightSections(false);
  // The text column takes the rest of the width, whether or not the
  // vertical scroll bar is shown; nothing to scroll sideways.
  horizontalHeader()->setStretchLastSection(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  horizontalHeader()->setMinimumSectionSize(kMarkerWidth);
  horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: aqua; }");
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(0);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::StrongFocus);
  setTabKeyNavigation(false);  // Tab moves on to the edit field
  setWordWrap(false);
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { heights_.clear(); });
  sync(false, 1, -1, -1);
}

void PageGridView::sync(bool codeColumnOn, int fixedRows, int topRow, int selectedRow) {
  model_->setFixedRows(fixedRows);
  model_->refresh();
  const int rows = grid_.rowCount();
  if (static_cast<int>(heights_.size()) != rows) heights_.assign(static_cast<std::size_t>(rows), -1);
  // Only rows whose height changed are touched: a key press stays cheap.
  for (int row = 0; row < rows; ++row) {
    const int height = row == 0 ? 0 : grid_.rowHeight(row);
    int& shown = heights_[static_cast<std::size_t>(row)];
    if (height == shown) continue;
    shown = height;
    setRowHidden(row, height == 0);
    if (height > 0) setRowHeight(row, height);
  }
  if (codeColumnOn != codeColumnOn_ || columnWidth(0) != kMarkerWidth) {
    codeColumnOn_ = codeColumnOn;
    layoutColumns();
  }
  if (topRow >= 0 && topRow != topRow_ && topRow < rows) {
    topRow_ = topRow;
    scrollTo(model_->index(topRow, static_cast<int>(Col::Label)), QAbstractItemView::PositionAtTop);
  }
  if (selectedRow > 0 && selectedRow < rows && !isRowHidden(selectedRow))
    scrollTo(model_->index(selectedRow, static_cast<int>(Col::Label)), QAbstractItemView::EnsureVisible);
}

void PageGridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  layoutColumns();
}

void PageGridView::layoutColumns() {
  laying_ = true;
  setColumnWidth(0, kMarkerWidth);
  for (int c = 1; c <= 3; ++c) setColumnHidden(c, true);
  setColumnWidth(4, labelWidth_);
  setColumnHidden(5, !codeColumnOn_);
  if (codeColumnOn_) setColumnWidth(5, kCodeWidth);
  laying_ = false;
}

void PageGridView::keyPressEvent(QKeyEvent* event) {
  GridKey key;
  if (!gridKeyOf(event->key(), key) || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    event->ignore();
    return;
  }
  event->accept();
  if (handlers_.key) handlers_.key(key);
}

void PageGridView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  setFocus(Qt::MouseFocusReason);
  const int row = rowAt(event->position().toPoint().y());
  if (row >= 0 && handlers_.press) handlers_.press(row);
}

void PageGridView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && handlers_.release) handlers_.release();
}

void PageGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && handlers_.doubleClick) handlers_.doubleClick();
}

// Dragging selects nothing: the marker is the core's.
void PageGridView::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

}  // namespace velda::gui
