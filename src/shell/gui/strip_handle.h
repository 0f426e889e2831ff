#pragma once
// The narrow handle between the tab control and the right strip: dragging
// it makes the lists and the date picker wider or narrower.
#include <QWidget>
#include <functional>

namespace velda::gui {

class StripHandle : public QWidget {
  Q_OBJECT
 public:
  // `dragged` receives the handle's new left edge in the parent's coordinates.
  StripHandle(std::function<void(int x)> dragged, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::function<void(int x)> dragged_;
  int grabOffset_ = 0;
};

}  // namespace velda::gui
