#pragma once
// The table of one data page: the marker column, the hidden definition
// columns, the label, the code column (only while switched on) and the text.
#include <QTableView>

#include "shell/gui/page_grid_model.h"

namespace velda::gui {

class PageGridView : public QTableView {
  Q_OBJECT
 public:
  PageGridView(int page, const PageGrid& grid, QWidget* parent = nullptr);

  // Re-reads the grid: row heights follow the type letters.
  void refresh(bool codeColumnOn);
  int page() const { return page_; }
  PageGridModel* gridModel() const { return model_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutColumns();

  int page_;
  const PageGrid& grid_;
  PageGridModel* model_;
  bool codeColumnOn_ = false;
};

}  // namespace velda::gui
