/*
 * Shows, in the status bar, the path of a drawing just written and a button that passes that
 * file's folder to the injected opener. The widget stays hidden until showWritten stores the path
 * and shows itself. The button reads that stored path.
 */
#include "shell/gui/drawing_status.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace velda::gui {

DrawingStatus::DrawingStatus(std::function<bool(const QUrl&)> openFolder, QWidget* parent)
    : QWidget(parent), openFolder_(std::move(openFolder)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  path_ = new QLabel(this);
  path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  folder_ = new QPushButton("Ordner öffnen", this);
  folder_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(path_);
  layout->addWidget(folder_);
  hide();
  // The click does nothing until a drawing has been written (file_ is empty) or while no opener is
  // set. The opener's boolean result is ignored.
  connect(folder_, &QPushButton::clicked, this, [this] {
    if (openFolder_ && !file_.empty())
      openFolder_(QUrl::fromLocalFile(QString::fromStdString(file_.parent_path().string())));
  });
}

void DrawingStatus::showWritten(const std::filesystem::path& file) {
  file_ = file;
  path_->setText("Zeichnung geschrieben: " + QString::fromStdString(file.string()));
  show();
}

}  // namespace velda::gui
