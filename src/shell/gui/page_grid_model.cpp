/*
 * Presents a PageGrid as a flat Qt table: cell text comes from the grid, fixed cells get an aqua
 * background, and grid row 0 also supplies the column headers. The shown row count is cached, so
 * refresh() must run after the grid changes for the view to see new content.
 */
#include "shell/gui/page_grid_model.h"

#include <QBrush>
#include <QColor>

namespace velda::gui {
namespace {
const QColor kAqua(0, 255, 255);
}  // namespace

PageGridModel::PageGridModel(const PageGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), shownRows_(grid.rowCount()) {}

int PageGridModel::rowCount(const QModelIndex& parent) const {
  // The cached count, not the grid's, keeps views in step with the last reset.
  return parent.isValid() ? 0 : shownRows_;
}

int PageGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGridColumns;
}

QVariant PageGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole)
    return QString::fromStdString(grid_.cell(index.row(), static_cast<Col>(index.column())));
  if (role == Qt::BackgroundRole && isFixed(index.row(), index.column())) return QBrush(kAqua);
  return {};
}

QVariant PageGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
    return QString::fromStdString(grid_.cell(0, static_cast<Col>(section)));
  return QAbstractTableModel::headerData(section, orientation, role);
}

void PageGridModel::setFixedRows(int fixedRows) {
  // Emits nothing; new backgrounds appear at the next refresh.
  if (fixedRows == fixedRows_) return;
  fixedRows_ = fixedRows;
}

void PageGridModel::refresh() {
  // A changed row count resets the whole model.
  if (grid_.rowCount() != shownRows_) {
    beginResetModel();
    shownRows_ = grid_.rowCount();
    endResetModel();
    return;
  }
  // With zero rows, index(-1, …) would be invalid.
  if (shownRows_ == 0) return;
  // One notice for the whole grid: the view repaints only its visible part.
  emit dataChanged(index(0, 0), index(shownRows_ - 1, kGridColumns - 1));
  emit headerDataChanged(Qt::Horizontal, 0, kGridColumns - 1);
}

}  // namespace velda::gui
