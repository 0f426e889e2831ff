#pragma once
// The labels of the start-up title sequence, moved by the core's model.
#include <QWidget>

#include "shell/title_sequence.h"

class QLabel;

namespace velda::gui {

class TitleOverlay : public QWidget {
  Q_OBJECT
 public:
  TitleOverlay(const QString& versionLine, QWidget* parent);

  // Plays the sequence and returns when it is over, processing window events
  // meanwhile.
  void play();
  // Clears the label texts once the sequence is over.
  void clear();

 private:
  void place();

  TitleSequence model_;
  QLabel* first_;
  QLabel* second_;
  QLabel* third_;
  QLabel* version_;
};

}  // namespace velda::gui
