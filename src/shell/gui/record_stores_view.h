#pragma once
// F2: the record stores of the open exposure as grids, for inspection only.
#include <QTabWidget>

#include "store/record_store_set.h"

namespace velda::gui {

class RecordInspectionView : public QTabWidget {
  Q_OBJECT
 public:
  RecordInspectionView(const RecordStores& stores, QWidget* parent = nullptr);
  // The stores changed: show them again.
  void refresh();

 private:
  const RecordStores& stores_;
};

}  // namespace velda::gui
