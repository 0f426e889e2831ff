#pragma once
// One data page's tab: the grid and what lies below it. The layer page adds
// the layer text box, the buttons "vorherige Schicht" and "nächste Schicht"
// and the red status line; the installation page its two record buttons;
// the partial pipe and backfill pages their red status lines.
#include <QWidget>
#include <functional>

#include "base/page.h"
#include "store/page_grid.h"

class QLabel;
class QPushButton;

namespace velda::gui {

class PageGridView;

class DataPageWidget : public QWidget {
  Q_OBJECT
 public:
  DataPageWidget(Page page, const PageGrid& grid, QWidget* parent = nullptr);

  Page page() const { return page_; }
  PageGridView* grid() const { return grid_; }
  // Null on the pages without them.
  QPushButton* previousButton() const { return previous_; }
  QPushButton* nextButton() const { return next_; }
  QLabel* statusLine() const { return status_; }
  QLabel* layerTextBox() const { return layerText_; }

  // A click on the layer text box.
  void setTextBoxClicked(std::function<void()> clicked) { textBoxClicked_ = std::move(clicked); }

  void showStatusLine(const std::string& text);
  void showLayerText(const std::string& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layoutChildren();

  Page page_;
  PageGridView* grid_;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* layerText_ = nullptr;
  std::function<void()> textBoxClicked_;
};

}  // namespace velda::gui
