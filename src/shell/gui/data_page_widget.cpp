/*
 * One data page's tab, laid out by hand. The constructor creates only the widgets its page has and
 * leaves the others null. layoutChildren places them with fixed sizes below the grid on every
 * resize. The text setters do nothing on pages without that label. A left click on the layer text
 * box reaches the callback through the event filter.
 */
#include "shell/gui/data_page_widget.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "shell/gui/page_grid_view.h"

namespace velda::gui {
namespace {

constexpr int kMargin = 2;
constexpr int kButtonWidth = 128;
constexpr int kButtonHeight = 20;
constexpr int kStatusWidth = 280;
constexpr int kTextBoxHeight = 50;

// Room below the grid: the layer page needs the most (buttons and text box).
int roomBelowGrid(Page page) {
  switch (page) {
    // The layer page has its button row at +5 and its 50-high text box at +25, which together take
    // 75 of the 100 pixels.
    case Page::Layer: return 100;
    case Page::Installation:
    case Page::Pipe:
    case Page::Backfill: return 30;
    // Other pages let the grid reach the bottom margin.
    default: return kMargin;
  }
}

}  // namespace

DataPageWidget::DataPageWidget(Page page, const PageGrid& grid, QWidget* parent)
    : QWidget(parent), page_(page), grid_(new PageGridView(page, grid, this)) {
  if (page == Page::Layer) {
    previous_ = new QPushButton("vorherige Schicht", this);
    next_ = new QPushButton("nächste Schicht", this);
    layerText_ = new QLabel(this);
    layerText_->setWordWrap(true);
    layerText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layerText_->setFrameShape(QFrame::StyledPanel);
    layerText_->setAutoFillBackground(true);
    layerText_->setStyleSheet("QLabel { background-color: white; padding: 2px; }");
    layerText_->setCursor(Qt::PointingHandCursor);
    // The filter turns a left click here into a textBoxClicked_ call.
    layerText_->installEventFilter(this);
  } else if (page == Page::Installation) {
    previous_ = new QPushButton("voriger  Ausbau", this);
    next_ = new QPushButton("nächster Ausbau", this);
  }
  if (page == Page::Layer || page == Page::Pipe || page == Page::Backfill) {
    status_ = new QLabel(this);
    status_->setAlignment(Qt::AlignCenter);
    status_->setStyleSheet("QLabel { color: red; font-weight: bold; }");
  }
  // The buttons never take the focus: the grid keeps it for the keys.
  for (QPushButton* button : {previous_, next_})
    if (button) button->setFocusPolicy(Qt::NoFocus);
}

void DataPageWidget::showStatusLine(const std::string& text) {
  if (!status_) return;
  const QString shown = QString::fromStdString(text);
  // The text is compared first, so an unchanged text is not set again.
  if (status_->text() != shown) status_->setText(shown);
}

void DataPageWidget::showLayerText(const std::string& text) {
  if (!layerText_) return;
  const QString shown = QString::fromStdString(text);
  if (layerText_->text() != shown) layerText_->setText(shown);
}

void DataPageWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutChildren();
}

void DataPageWidget::layoutChildren() {
  // Floors of 100 wide and 60 high keep the grid visible in a tiny window.
  const int width = std::max(100, this->width() - 2 * kMargin);
  const int gridHeight = std::max(60, height() - roomBelowGrid(page_));
  grid_->setGeometry(kMargin, 0, width, gridHeight);
  const int below = gridHeight + 5;
  if (previous_) previous_->setGeometry(kMargin, below, kButtonWidth, kButtonHeight);
  // next_ is right-aligned at the end of the grid's width.
  if (next_) next_->setGeometry(kMargin + width - kButtonWidth, below, kButtonWidth, kButtonHeight);
  if (status_) {
    // Centred between the buttons where there are any, else across the page.
    const int statusWidth = previous_ ? kStatusWidth : width;
    // Example: width 600 with buttons gives x = 2 + (600-280)/2 = 162. The pipe page has no
    // buttons, so its status line spans the full width from x = 2.
    status_->setGeometry(kMargin + (width - statusWidth) / 2, below, statusWidth, kButtonHeight);
  }
  // The text box sits 25 below the grid, just under the 20-high row that starts at +5.
  if (layerText_) layerText_->setGeometry(kMargin, gridHeight + 25, width, kTextBoxHeight);
}

bool DataPageWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == layerText_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (textBoxClicked_) textBoxClicked_();
    // The release is consumed once reported.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace velda::gui
