#pragma once
// Shows a core page grid in a Qt table; the grid stays in the core. The
// header row (row 0) also labels the table's header, and the fixed rows and
// columns are painted aqua.
#include <QAbstractTableModel>

#include "store/page_grid.h"

namespace velda::gui {

class PageGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  PageGridModel(const PageGrid& grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Rows above this one (header row included) are fixed.
  void setFixedRows(int fixedRows);
  int fixedRows() const { return fixedRows_; }

  // The core changed the grid: a new row count resets the model, otherwise
  // the cells are announced as changed (the view repaints what it shows).
  void refresh();

  bool isFixed(int row, int column) const {
    return row < fixedRows_ || column <= static_cast<int>(Col::Label);
  }

 private:
  const PageGrid& grid_;
  int fixedRows_ = 1;
  int shownRows_ = 0;
};

}  // namespace velda::gui
