#include "shell/gui/page_grid_view.h"

#include <QHeaderView>

namespace velda::gui {
namespace {
constexpr int kMarkerWidth = 20;
constexpr int kLabelWidth = 200;
constexpr int kGroundwaterLabelWidth = 300;  // the groundwater labels are long
constexpr int kCodeWidth = 50;
constexpr int kMinimumTextWidth = 120;
}  // namespace

PageGridView::PageGridView(int page, const PageGrid& grid, QWidget* parent)
    : QTableView(parent), page_(page), grid_(grid), model_(new PageGridModel(grid, this)) {
  setModel(model_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  refresh(false);
}

void PageGridView::refresh(bool codeColumnOn) {
  codeColumnOn_ = codeColumnOn;
  model_->refresh();
  for (int row = 0; row < grid_.rowCount(); ++row) {
    const int height = grid_.rowHeight(row);
    setRowHidden(row, height == 0);
    if (height > 0) setRowHeight(row, height);
  }
  layoutColumns();
}

void PageGridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  layoutColumns();
}

void PageGridView::layoutColumns() {
  setColumnWidth(0, kMarkerWidth);
  for (int c = 1; c <= 3; ++c) setColumnHidden(c, true);
  const int labelWidth = page_ == 5 ? kGroundwaterLabelWidth : kLabelWidth;
  setColumnWidth(4, labelWidth);
  setColumnHidden(5, !codeColumnOn_);
  if (codeColumnOn_) setColumnWidth(5, kCodeWidth);
  // The text column takes the rest of the grid's width.
  const int used = kMarkerWidth + labelWidth + (codeColumnOn_ ? kCodeWidth : 0);
  setColumnWidth(6, std::max(kMinimumTextWidth, viewport()->width() - used));
}

}  // namespace velda::gui
