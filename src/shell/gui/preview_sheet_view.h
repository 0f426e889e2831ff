#pragma once
// The sheet of the preview: the recorded drawing painted on white at a zoom
// the user chooses (Ctrl + wheel, fit width, fit page) and moved about with
// the scroll bars or by dragging. Painting replays the recording, so zoom
// and scrolling never run the drawing routines.
#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <vector>

#include "drawing/recording_canvas.h"
#include "shell/gui/preview_canvas.h"
#include "shell/drawing_preview_replay.h"

namespace velda::gui {

class PreviewSheetView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit PreviewSheetView(QWidget* parent = nullptr);

  // A new drawing: the sheet is its extent with a margin; zoom and scroll
  // place stay where the user left them.
  void showDrawing(std::vector<RecordedCall> calls);
  const std::vector<RecordedCall>& calls() const { return calls_; }
  DrawingExtent sheet() const { return sheet_; }

  double zoom() const { return zoom_; }  // pixels per millimetre
  void setZoom(double pixelsPerMm);
  // The sheet fills the view's width, or shows whole; it stays so when the
  // window or the drawing changes size, until the user zooms.
  void fitWidth();
  void fitPage();

  // What the view shows now, as an image of the viewport's size.
  QImage currentView() const;
  // Primitives painted by the last paint of the viewport: those in view.
  int paintedPrimitives() const { return painted_; }

 signals:
  void zoomChanged(double pixelsPerMm);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class Fit { None, Width, Page };
  void applyFit();
  void zoomTo(double pixelsPerMm);
  // Paints the visible part on a device of this size; the primitive count.
  int paintView(QPainter& painter, QSize size) const;
  QSize contentSize() const;
  void updateScrollBars();

  std::vector<RecordedCall> calls_;
  std::vector<DrawingExtent> callExtents_;  // one per call, for leaving out what is not in view
  DrawingExtent sheet_;
  mutable PreviewTextCache texts_;  // painting fills it
  double zoom_ = 3.0;
  int painted_ = 0;
  Fit fit_ = Fit::Page;  // a new preview shows the whole sheet
  QPoint dragFrom_;
  bool dragging_ = false;
};

}  // namespace velda::gui
