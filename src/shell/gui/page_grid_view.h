#pragma once
// The table of one data page: the marker column, the hidden definition
// columns, the label, the code column (only while switched on) and the text.
// The grid is never edited in place: mouse and keys are handed to the
// window, which forwards them to the entry engine.
#include <QTableView>
#include <functional>
#include <vector>

#include "entry/entry_engine.h"
#include "shell/gui/page_grid_model.h"

namespace velda::gui {

class PageGridView : public QTableView {
  Q_OBJECT
 public:
  PageGridView(Page page, const PageGrid& grid, QWidget* parent = nullptr);

  struct Handlers {
    std::function<void(int row)> press;  // left or right button down on a row
    std::function<void()> release;       // left button released
    std::function<void()> doubleClick;
    std::function<void(GridKey)> key;
  };
  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // Shows the core's grid again: cells, row heights (hidden rows at height
  // 0), fixed rows, code column, and the rows the commands scrolled to.
  void sync(bool codeColumnOn, int fixedRows, int topRow, int selectedRow);
  Page page() const { return page_; }
  PageGridModel* gridModel() const { return model_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void layoutColumns();

  Page page_;
  const PageGrid& grid_;
  PageGridModel* model_;
  Handlers handlers_;
  bool codeColumnOn_ = false;
  int topRow_ = -1;
  int labelWidth_ = 0;   // the label column, as wide as the user dragged it
  bool laying_ = false;  // the columns are being laid out, not dragged
  std::vector<int> heights_;  // the row heights last shown
};

}  // namespace velda::gui
