#include "shell/gui/page_grid_model.h"

#include <QBrush>
#include <QColor>

namespace velda::gui {

PageGridModel::PageGridModel(const PageGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {}

int PageGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.rowCount();
}

int PageGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGridColumns;
}

QVariant PageGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole)
    return QString::fromStdString(grid_.cell(index.row(), static_cast<Col>(index.column())));
  if (role == Qt::BackgroundRole && isFixed(index.row(), index.column()))
    return QBrush(QColor(Qt::cyan));
  return {};
}

void PageGridModel::refresh() {
  beginResetModel();
  endResetModel();
}

}  // namespace velda::gui
