/*
 * Adapts a table reached through three callbacks to Qt's model interface, shading the leading
 * fixed rows and columns.
 */
#include "shell/gui/reference_table_model.h"

#include <QBrush>

namespace velda::gui {

ReferenceTableModel::ReferenceTableModel(Source source, int fixedRows, int fixedColumns,
                                         QColor fixedColour, QObject* parent)
    : QAbstractTableModel(parent),
      source_(std::move(source)),
      fixedRows_(fixedRows),
      fixedColumns_(fixedColumns),
      fixedColour_(fixedColour) {}

int ReferenceTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : source_.rows();
}

int ReferenceTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : source_.columns();
}

QVariant ReferenceTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return QString::fromStdString(source_.cell(index.row(), index.column()));
  // A cell is fixed when it is in the first fixedRows_ rows or the first fixedColumns_ columns.
  // With 1 and 2, cells (0,5) and (7,1) are fixed and (3,2) is not.
  const bool fixed = index.row() < fixedRows_ || index.column() < fixedColumns_;
  if (role == Qt::BackgroundRole && fixed) return QBrush(fixedColour_);
  // Dark text stays readable on the light colours of the fixed cells.
  if (role == Qt::ForegroundRole && fixed) return QBrush(QColor(0x20, 0x20, 0x20));
  return {};
}

}  // namespace velda::gui
