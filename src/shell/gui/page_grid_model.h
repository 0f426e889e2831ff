#pragma once
// Shows a core page grid in a Qt table; the grid stays in the core.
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

  // The core changed the grid: show it again.
  void refresh();

  static bool isFixed(int row, int column) { return row == 0 || column <= static_cast<int>(Col::Label); }

 private:
  const PageGrid& grid_;
};

}  // namespace velda::gui
