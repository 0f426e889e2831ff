/*
 * Shows the title labels over the whole parent and moves them by a TitleSequence. play sizes the
 * overlay, starts the model with that size, and places the labels from the model's positions on
 * each timer tick. A local event loop keeps play from returning until the movement has stopped and
 * the pause after it has run out, while window events are still handled. clear empties the labels
 * and hides the overlay.
 */
#include "shell/gui/title_overlay.h"

#include <QEventLoop>
#include <QLabel>
#include <QTimer>

namespace velda::gui {
namespace {

// Makes a bold label at the given pixel size; the colour is set as the palette's WindowText, the
// role QLabel paints its text with.
QLabel* makeLabel(const QString& text, int pixelSize, const QColor& colour, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

}  // namespace

TitleOverlay::TitleOverlay(const QString& versionLine, QWidget* parent)
    : QWidget(parent),
      first_(makeLabel("Geotechnisch - geologische", 48, Qt::yellow, this)),
      second_(makeLabel("Daten - Erfassung", 48, Qt::yellow, this)),
      third_(makeLabel("VELDA", 64, Qt::red, this)),
      version_(new QLabel(versionLine, this)) {
  // Mouse events pass through to the widgets beneath while the overlay covers them.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TitleOverlay::place() {
  const int labelHeight = 70;
  first_->setGeometry(model_.firstLeft(), 40, model_.firstWidth(), labelHeight);
  // The second label sits one label height below the first and takes the first label's width.
  second_->setGeometry(model_.secondLeft(), 40 + labelHeight, model_.firstWidth(), labelHeight);
  third_->setGeometry(20, model_.thirdTop(), model_.thirdWidth(), 90);
  // The version line sits 60 pixels above the bottom edge, and its width is the overlay's width
  // less 260.
  version_->setGeometry(TitleSequence::kVersionLeft, height() - 60, width() - 260, 24);
}

void TitleOverlay::play() {
  setGeometry(parentWidget()->rect());
  show();
  raise();
  // The model starts after the overlay has taken the parent's rect, so the labels start just
  // outside the visible area.
  model_.start(width(), height());
  place();
  QEventLoop loop;
  QTimer movement;
  movement.setInterval(TitleSequence::kTickMilliseconds);
  // The lambda uses the local loop and timer by reference; loop.exec below keeps both alive until
  // the pause quits the loop.
  QObject::connect(&movement, &QTimer::timeout, [&] {
    const bool more = model_.tick();
    place();
    if (!more) {
      movement.stop();
      QTimer::singleShot(TitleSequence::kPauseMilliseconds, &loop, &QEventLoop::quit);
    }
  });
  // When the client is 20 pixels wide or narrower, the model never moves and only the pause runs.
  if (model_.moving()) movement.start();
  else QTimer::singleShot(TitleSequence::kPauseMilliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void TitleOverlay::clear() {
  for (QLabel* label : {first_, second_, third_, version_}) label->clear();
  hide();
}

}  // namespace velda::gui
