/*
 * Holds a recorded drawing and paints it on a white sheet inside a grey desk, at a zoom in pixels
 * per millimetre. showDrawing stores the calls, works out one extent per call and the sheet
 * extent, then applies the active fit. paintView maps sheet millimetres to pixels and replays only
 * the calls whose extent meets the visible area. The zoom, the fit mode and the scroll bar values
 * together decide the placement; every zoom change goes through zoomTo, which updates the scroll
 * ranges before it repaints.
 */
#include "shell/gui/preview_sheet_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "shell/gui/preview_canvas.h"

namespace velda::gui {
namespace {

// White paper around the drawing, and grey desk around the paper (pixels).
constexpr double kSheetMarginMm = 5.0;
// Desk width on each side of the paper, counted twice in every content size and fit.
constexpr int kDeskPixels = 12;
constexpr double kSmallestZoom = 0.2;
constexpr double kLargestZoom = 60.0;
// Zoom factor for one wheel notch of 120 angle units.
constexpr double kWheelStep = 1.2;

}  // namespace

PreviewSheetView::PreviewSheetView(QWidget* parent) : QAbstractScrollArea(parent) {
  // paintView fills the whole viewport itself, desk first.
  viewport()->setAutoFillBackground(false);
  viewport()->setCursor(Qt::OpenHandCursor);
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
}

void PreviewSheetView::showDrawing(std::vector<RecordedCall> calls) {
  calls_ = std::move(calls);
  // callExtents_[i] belongs to calls_[i]; paintView relies on the two vectors having the same
  // length.
  callExtents_.clear();
  callExtents_.reserve(calls_.size());
  sheet_ = DrawingExtent{};
  for (const RecordedCall& call : calls_) {
    callExtents_.push_back(extentOfCall(call));
    sheet_.include(callExtents_.back());
  }
  // An empty sheet gets no margin and stays empty, so painting shows only the desk and fitting
  // does nothing.
  if (!sheet_.empty()) {
    sheet_.left -= kSheetMarginMm;
    sheet_.bottom -= kSheetMarginMm;
    sheet_.right += kSheetMarginMm;
    sheet_.top += kSheetMarginMm;
  }
  applyFit();
  // The scroll ranges are updated here as well, because zoomTo returns early when the fitted zoom
  // comes out the same as before.
  updateScrollBars();
  viewport()->update();
}

void PreviewSheetView::setZoom(double pixelsPerMm) {
  fit_ = Fit::None;
  zoomTo(pixelsPerMm);
}

void PreviewSheetView::zoomTo(double pixelsPerMm) {
  const double zoom = std::clamp(pixelsPerMm, kSmallestZoom, kLargestZoom);
  // An unchanged zoom emits no signal and does not update the scroll bars.
  if (zoom == zoom_) return;
  zoom_ = zoom;
  updateScrollBars();
  viewport()->update();
  emit zoomChanged(zoom_);
}

void PreviewSheetView::fitWidth() {
  fit_ = Fit::Width;
  applyFit();
}

void PreviewSheetView::fitPage() {
  fit_ = Fit::Page;
  applyFit();
}

void PreviewSheetView::applyFit() {
  if (sheet_.empty() || fit_ == Fit::None) return;
  // For example, a viewport 824 pixels wide and a sheet 400 mm wide give (824 − 24) / 400 = 2
  // pixels per mm; a page fit takes the smaller of the width and height ratios, and zoomTo then
  // clamps the result.
  const double width = (viewport()->width() - 2.0 * kDeskPixels) / sheet_.width();
  const double height = (viewport()->height() - 2.0 * kDeskPixels) / sheet_.height();
  zoomTo(fit_ == Fit::Width ? width : std::min(width, height));
}

QSize PreviewSheetView::contentSize() const {
  if (sheet_.empty()) return {0, 0};
  return {static_cast<int>(std::ceil(sheet_.width() * zoom_)) + 2 * kDeskPixels,
          static_cast<int>(std::ceil(sheet_.height() * zoom_)) + 2 * kDeskPixels};
}

void PreviewSheetView::updateScrollBars() {
  const QSize content = contentSize();
  const QSize room = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, content.width() - room.width()));
  verticalScrollBar()->setRange(0, std::max(0, content.height() - room.height()));
  horizontalScrollBar()->setPageStep(room.width());
  verticalScrollBar()->setPageStep(room.height());
}

int PreviewSheetView::paintView(QPainter& painter, QSize size) const {
  painter.fillRect(QRect(QPoint(0, 0), size), QColor(0x80, 0x80, 0x80));
  if (sheet_.empty()) return 0;
  // A sheet narrower than the view stands in its middle.
  const QSize content = contentSize();
  // If the content is wider than the view, the negative scroll value shifts the sheet left by as
  // many pixels as it has been scrolled.
  const double originX = content.width() < size.width()
                             ? (size.width() - content.width()) / 2.0
                             : -horizontalScrollBar()->value();
  const double originY = content.height() < size.height()
                             ? (size.height() - content.height()) / 2.0
                             : -verticalScrollBar()->value();
  const QRectF paper(originX + kDeskPixels, originY + kDeskPixels, sheet_.width() * zoom_,
                     sheet_.height() * zoom_);
  painter.fillRect(paper, Qt::white);
  // Smooth letters; lines of one pixel stay sharp and cheap without it.
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Sheet millimetres, y upwards, to pixels.
  QTransform transform;
  transform.translate(paper.left(), paper.top());
  // The negative y scale flips the axis, so sheet y runs upwards. With the translations, the point
  // (sheet_.left, sheet_.top) lands on the paper's top-left corner. At zoom 3, a point 10 mm below
  // sheet_.top lands 30 pixels lower.
  transform.scale(zoom_, -zoom_);
  transform.translate(-sheet_.left, -sheet_.top);
  painter.setTransform(transform);
  // The clip is given in sheet millimetres, from the bottom edge up through the height, under the
  // transform just set.
  painter.setClipRect(QRectF(sheet_.left, sheet_.bottom, sheet_.width(), sheet_.height()));
  // The millimetres in view, with a pixel to spare for the lines' width.
  const QRectF seen = transform.inverted().mapRect(QRectF(-1, -1, size.width() + 2, size.height() + 2));
  DrawingExtent inView;
  // Both corners go into the extent, so the y flip of the mapped rectangle does not matter.
  inView.include(seen.left(), seen.top());
  inView.include(seen.right(), seen.bottom());
  PreviewCanvas canvas(painter, &texts_);
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    // A figure with no extent (no points) is passed on; the canvas draws nothing of it.
    if (!callExtents_[i].any || callExtents_[i].meets(inView)) replayCall(calls_[i], canvas);
  }
  return canvas.primitiveCount();
}

QImage PreviewSheetView::currentView() const {
  QImage image(viewport()->size(), QImage::Format_RGB32);
  QPainter painter(&image);
  paintView(painter, image.size());
  return image;
}

void PreviewSheetView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  // The count is kept only for painting on the viewport; currentView paints the same way but
  // leaves it unchanged.
  painted_ = paintView(painter, viewport()->size());
}

void PreviewSheetView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The fit comes first, so the scroll ranges use both the new viewport size and the refitted
  // zoom.
  applyFit();
  updateScrollBars();
}

void PreviewSheetView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  // The point under the mouse stays under the mouse.
  const QPointF at = event->position();
  const double before = zoom_;
  const double steps = event->angleDelta().y() / 120.0;
  // One notch of 120 units multiplies the zoom by 1.2, for example 3 to 3.6. setZoom ends any fit
  // and updates the scroll ranges before the values below are set.
  setZoom(zoom_ * std::pow(kWheelStep, steps));
  // The ratio uses the clamped zoom, so at a zoom limit it is 1 and the scroll place stays the
  // same.
  const double ratio = zoom_ / before;
  horizontalScrollBar()->setValue(
      static_cast<int>(std::lround((horizontalScrollBar()->value() + at.x()) * ratio - at.x())));
  verticalScrollBar()->setValue(
      static_cast<int>(std::lround((verticalScrollBar()->value() + at.y()) * ratio - at.y())));
  event->accept();
}

void PreviewSheetView::mousePressEvent(QMouseEvent* event) {
  // Only the left button starts a drag.
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  dragFrom_ = event->position().toPoint();
  viewport()->setCursor(Qt::ClosedHandCursor);
}

void PreviewSheetView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const QPoint now = event->position().toPoint();
  const QPoint moved = now - dragFrom_;
  // The start point moves with each event, so each move scrolls only by the distance since the
  // last event, opposite to the mouse.
  dragFrom_ = now;
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
  verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
}

void PreviewSheetView::mouseReleaseEvent(QMouseEvent*) {
  // Any button's release ends the drag.
  dragging_ = false;
  viewport()->setCursor(Qt::OpenHandCursor);
}

}  // namespace velda::gui
